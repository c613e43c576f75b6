#pragma once

#include "host/HostContext.h"
#include "platform/SpatialAudio.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::Host {

/// An endpoint has its described format until another is set, and again once the description names another. A console
/// also has an optical output.
std::shared_ptr<Platform::ISpatialAudio> CreateSpatialAudio(const HostContext& context);

/// The subtype of the format that the endpoint has now.
std::string ReadSpatialFormat(const Home& home, const EndpointDescription& endpoint);

/// The subtypes of the last twenty configuration changes that were reported, oldest first.
std::vector<std::string> ReadConfigurationChanges(const Home& home);

} // namespace Orvex::Host
