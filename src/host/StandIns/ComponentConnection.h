#pragma once

#include "base/Exception.h"
#include "host/Machine/Machine.h"
#include "platform/ComponentVersion.h"
#include "platform/Qex.h"

#include <atomic>

namespace Orvex::Host {

/// One client's connection to a closed component, which is the member `Component` of the machine's description.
template <auto Component>
class ComponentConnection {
public:
    using Snapshot = std::shared_ptr<const MachineDescription>;

    explicit ComponentConnection(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    static bool IsRunning(const MachineDescription& machine) {
        return machine.*Component && (machine.*Component)->Running;
    }

    /// Zero, or the failure code.
    std::int64_t Open() {
        if (!IsRunning(*_machine->Description())) {
            return static_cast<std::uint32_t>(Platform::RpcError::SERVICE_NOT_AVAILABLE);
        }
        _isOpen = true;
        return 0;
    }

    void Close() { _isOpen = false; }

    /// The machine, with its component, for a call that asks who the component is.
    Snapshot Reach() const {
        auto machine = _machine->Description();
        if (!_isOpen || !IsRunning(*machine)) {
            throw ComException(Platform::RpcError::SERVICE_NOT_AVAILABLE, "The RPC server is unavailable.");
        }
        return machine;
    }

    /// The same for a setting or a property, which a failing component refuses.
    Snapshot Use() const {
        auto machine = Reach();
        if (const auto failure = (*machine.*Component)->Failure) {
            throw ComException(*failure, "The component fails, as machine.json says.");
        }
        return machine;
    }

    Platform::ComponentVersion Version() const {
        const auto version = (*Reach().*Component)->Version;
        return {version.Major, version.Minor, version.Build, version.Revision};
    }

private:
    std::shared_ptr<Machine> _machine;
    std::atomic<bool> _isOpen = false;
};

} // namespace Orvex::Host
