#include "host/Runtime.h"

#include "base/Files.h"
#include "base/UnhandledFailure.h"
#include "host/StandIns/StandIns.h"

namespace Orvex::Host {

Runtime& Runtime::Start(const HostContext& context, const Platform::IActivationFactory& module, Manifest manifest) {
    RemoveAbandonedTemporaryFiles(context.Home.Root());
    RemoveAbandonedTemporaryFiles(context.Home.StateFolder());
    Platform::Install(CreateStandIns(context));
    static auto* const runtime = new Runtime(context, module, std::move(manifest));
    return *runtime;
}

Runtime::Runtime(const HostContext& context, const Platform::IActivationFactory& module, Manifest manifest)
    : _context(context),
      _activator(module, std::move(manifest), context.PackageFamilyName),
      _triggers(context, _activator, std::dynamic_pointer_cast<BackgroundTasks>(Platform::Current().BackgroundTasks)) {}

void Runtime::ChangeMachine(MachineDescription description) {
    const auto before = _context.Machine->Description();
    RunGuarded([&] { _context.Machine->Update(std::move(description)); });
    _triggers.MachineChanged(*before, *_context.Machine->Description());
}

void Runtime::Finish() {
    _triggers.Stop();
    _activator.WaitUntilIdle();
    _context.Workers->WaitUntilIdle();
}

} // namespace Orvex::Host
