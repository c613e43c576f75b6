#pragma once

#include "platform/EndpointFormFactor.h"

#include <cstdint>
#include <string>

namespace Orvex::Common::QexUtilities {

/// An endpoint as the processing component sees it.
struct QexEndpoint {
    std::string FriendlyName;
    std::string DeviceId;
    std::string Guid;
    Platform::EndpointFormFactor FormFactor{};
    std::int32_t ChannelCount = 0;
    /// Left at zero by the gateway, which has `GetEndpointVolume` for it.
    std::int32_t Volume = 0;
    /// Whether the component processes this endpoint.
    bool IsQexEndpoint = false;
    bool IsDefaultEndpoint = false;
    bool IsAudioMirroringEndpoint = false;

    bool operator==(const QexEndpoint&) const = default;
};

} // namespace Orvex::Common::QexUtilities
