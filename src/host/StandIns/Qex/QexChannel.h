#pragma once

#include "host/Machine/MachineDescription.h"
#include "host/StandIns/Qex/QexSettings.h"

/// The driver's string channel, on a machine that has a driver. A key or an endpoint that the driver does not know
/// raises `ComException`.
namespace Orvex::Host::QexChannel {

/// The endpoints that the driver lists: those that are plugged.
std::vector<const EndpointDescription*> Endpoints(const MachineDescription& machine);

/// Null when there is none; it need not be plugged.
const EndpointDescription* FindEndpoint(const MachineDescription& machine, std::string_view guid);

std::string Get(const MachineDescription& machine, const QexSettings& settings, std::string_view key);
void Set(const MachineDescription& machine, QexSettings& settings, std::string_view key, std::string_view value);

std::string GetOfEndpoint(const MachineDescription& machine, const QexSettings& settings, std::string_view key,
                          std::string_view guid);
void SetOfEndpoint(const MachineDescription& machine, QexSettings& settings, std::string_view key,
                   std::string_view guid, std::string_view value);

} // namespace Orvex::Host::QexChannel
