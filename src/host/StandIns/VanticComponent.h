#pragma once

#include "host/HostContext.h"

#include <memory>

namespace Orvex::Platform {
class IVanticComponent;
}

namespace Orvex::Host {

/// The voice component that machine.json describes. Its settings are shared by the processes of a home; a client's
/// callback hears of the changes that are made in its own process.
std::shared_ptr<Platform::IVanticComponent> CreateVanticComponent(const HostContext& context);

} // namespace Orvex::Host
