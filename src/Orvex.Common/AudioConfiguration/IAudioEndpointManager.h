#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "base/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common::AudioConfiguration {

using AudioEndpoints = std::vector<std::shared_ptr<IAudioEndpoint>>;

/// The one source of audio render endpoints in a process.
class IAudioEndpointManager : public Interface {
public:
    virtual Event<std::shared_ptr<IAudioEndpoint>>& EndpointAdded() = 0;
    virtual Event<std::shared_ptr<IAudioEndpoint>>& EndpointRemoved() = 0;
    virtual Event<>& EndpointEnumerationComplete() = 0;

    /// Carries null when no endpoint is active any more. Raised while the permit is held: a subscriber must not start
    /// a computation of the active endpoint and wait for it.
    virtual Event<std::shared_ptr<IAudioEndpoint>>& ActiveEndpointChanged() = 0;

    /// Waits for the first decision. Null when no endpoint is active.
    virtual std::shared_ptr<IAudioEndpoint> GetActiveAudioEndpointAsync() = 0;

    virtual bool IsEnumerationComplete() const = 0;

    /// The present endpoints that are known by now, in the order of their arrival.
    virtual AudioEndpoints GetAudioEndpoints() const = 0;

    /// The same, once the enumeration is complete.
    virtual AudioEndpoints GetAudioEndpointsAsync() = 0;

    /// Enumerates again, and decides on the active endpoint again.
    virtual void RefreshAudioEndpoints() = 0;

    /// The unplugged endpoints of a device that has several. Never fails.
    virtual AudioEndpoints GetRelatedUnpluggedEndpointsAsync(std::string_view hardwareId) = 0;

    /// Null when it cannot be built. Never fails.
    virtual std::shared_ptr<IAudioEndpoint> GetAudioEndpointAsync(std::optional<std::string_view> endpointId) = 0;

    /// Built anew, past the cache. Null when its device is not present; raises `DeviceNotFoundException`.
    virtual std::shared_ptr<IAudioEndpoint> GetUpdatedEndpoint(const IAudioEndpoint& endpoint) = 0;

    /// The parent of the endpoint's parent device; empty when there is none.
    virtual std::string GetParentId(const IAudioEndpoint& endpoint) = 0;
    virtual EndpointModelId GetUsbControllerModelId(const IAudioEndpoint& endpoint) = 0;

    virtual AudioEndpoints GetAllUnpluggedEndpointsAsync() = 0;
};

} // namespace Orvex::Common::AudioConfiguration
