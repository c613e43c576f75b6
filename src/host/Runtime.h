#pragma once

#include "host/Activation/Activator.h"
#include "host/Activation/Triggers.h"
#include "host/HostContext.h"

namespace Orvex::Host {

/// The module at work in this process: the platform installed, and the package's classes ready to be activated.
class Runtime {
public:
    /// Once a process. The runtime is never destroyed: workers may be using it when the process ends.
    static Runtime& Start(const HostContext& context, const Platform::IActivationFactory& module, Manifest manifest);

    Host::Activator& Activator() { return _activator; }
    Host::Triggers& Triggers() { return _triggers; }

    /// Tells the stand-ins, then the triggers. One change at a time.
    void ChangeMachine(MachineDescription description);

    /// Waits for the activations and for the work that the module wants finished; for no timer and no poll.
    void Finish();

private:
    Runtime(const HostContext& context, const Platform::IActivationFactory& module, Manifest manifest);

    const HostContext _context;
    Host::Activator _activator;
    Host::Triggers _triggers;
};

} // namespace Orvex::Host
