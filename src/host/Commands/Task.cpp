#include "host/Commands/Commands.h"

namespace Orvex::Host {

ExitCode RaiseTrigger(const Invocation& invocation, HostRequest trigger) {
    auto outcome = AskServer(invocation, trigger);
    if (!outcome) {
        auto& runtime = invocation.StartRuntime();
        outcome = CarryOut(trigger, runtime);
        runtime.Finish();
    }
    if (outcome == HostOutcome::Offline) {
        Print("The task did not run: it needs the internet, and the machine is offline\n");
    }
    return ExitCode::Done;
}

} // namespace Orvex::Host
