#pragma once

#include "host/HostContext.h"
#include "platform/Zorp.h"

namespace Orvex {
class JsonWriter;
}

namespace Orvex::Host {

/// Each endpoint's property store is a file of the state folder, so it outlives the process and an unplugging.
std::shared_ptr<Platform::IZorpComponent> CreateZorpComponent(const HostContext& context);

/// Adds "propertyStore" and "volaroProfile" to an endpoint's status, each only once something was written to it.
void WritePropertyStoreStatus(const JsonWriter& endpointStatus, const Home& home, std::string_view endpointId);

} // namespace Orvex::Host
