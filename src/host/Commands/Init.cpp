#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Machine/ExampleMachines.h"
#include "host/Machine/MachineFile.h"

#include <algorithm>

namespace Orvex::Host {

ExitCode Init(const Invocation& invocation, const InitOptions& options) {
    const auto& example = *std::ranges::find(ExampleMachines(), options.Example, &ExampleMachine::Name);
    const auto path = invocation.Home().MachineFile();
    if (!WriteMachineFile(invocation.Home(), example.Json, options.Force ? IfPresent::Replace : IfPresent::Keep)) {
        throw UsageException(Format("{} is there already; --force replaces it", path));
    }
    AskServer(invocation, HostRequest::TakeInMachine);
    Print(Format("Wrote the example '{}' to {}\n", example.Name, path));
    return ExitCode::Done;
}

} // namespace Orvex::Host
