#pragma once

#include "base/Event.h"
#include "host/Machine/MachineDescription.h"

#include <memory>
#include <mutex>

namespace Orvex::Host {

/// The described machine as it is now. Any thread may use it.
class Machine {
public:
    explicit Machine(MachineDescription description);

    /// A snapshot, which never changes.
    std::shared_ptr<const MachineDescription> Description() const;

    /// Returns once every subscriber has heard of the change. One change is announced at a time.
    void Update(MachineDescription description);

    /// The description before and after. `Description()` already answers the new one.
    Event<MachineDescription, MachineDescription> Changed;

private:
    std::mutex _updateMutex;
    mutable std::mutex _descriptionMutex;
    std::shared_ptr<const MachineDescription> _description;
};

} // namespace Orvex::Host
