#pragma once

#include "host/HostContext.h"
#include "platform/NetworkInformation.h"
#include "platform/SystemInformation.h"

#include <memory>

namespace Orvex::Host {

/// Answers from the description's "system". The processing modules are closed, so the package holds a text file in the
/// place of each, whose line "FileVersion=" gives the version.
std::shared_ptr<Platform::ISystemInformation> CreateSystemInformation(const HostContext& context);

/// Follows "system.online".
std::shared_ptr<Platform::INetworkInformation> CreateNetworkInformation(const HostContext& context);

} // namespace Orvex::Host
