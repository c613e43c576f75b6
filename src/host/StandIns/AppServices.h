#pragma once

#include "host/HostContext.h"
#include "platform/AppServices.h"

#include <memory>

namespace Orvex::Host {

/// Connections to whoever listens on another package's socket in the same home.
std::shared_ptr<Platform::IAppServices> CreateAppServices(const HostContext& context);

} // namespace Orvex::Host
