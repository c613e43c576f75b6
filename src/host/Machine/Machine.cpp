#include "host/Machine/Machine.h"

namespace Orvex::Host {

Machine::Machine(MachineDescription description)
    : _description(std::make_shared<const MachineDescription>(std::move(description))) {}

std::shared_ptr<const MachineDescription> Machine::Description() const {
    const std::lock_guard lock(_descriptionMutex);
    return _description;
}

void Machine::Update(MachineDescription description) {
    const std::lock_guard updateLock(_updateMutex);
    const auto before = Description();
    const auto after = std::make_shared<const MachineDescription>(std::move(description));
    {
        const std::lock_guard lock(_descriptionMutex);
        _description = after;
    }
    Changed.Raise(*before, *after);
}

} // namespace Orvex::Host
