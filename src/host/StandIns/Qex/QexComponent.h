#pragma once

#include "host/HostContext.h"

#include <memory>

namespace Orvex::Platform {
class IQexComponent;
}

namespace Orvex::Host {

/// The driver that machine.json describes. Its settings are shared by the processes of a home; a client's callbacks
/// hear of the changes that are made in its own process, and of those of the machine.
std::shared_ptr<Platform::IQexComponent> CreateQexComponent(const HostContext& context);

} // namespace Orvex::Host
