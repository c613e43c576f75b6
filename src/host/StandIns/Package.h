#pragma once

#include "host/HostContext.h"
#include "platform/Package.h"

#include <memory>

namespace Orvex::Host {

std::shared_ptr<Platform::IPackage> CreatePackage(const HostContext& context);
std::shared_ptr<Platform::IApplicationData> CreateApplicationData(const HostContext& context);

/// Reads Strings/<language>/<table>.json of the install folder; en-US stands in for a language that is not there.
std::shared_ptr<Platform::IResources> CreateResources(const HostContext& context);

/// Reads the environment.
std::shared_ptr<Platform::IDeploymentSettings> CreateDeploymentSettings();

} // namespace Orvex::Host
