#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"
#include "Orvex.Common/Utilities/LimitedCapacityCache.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformationFactory.h"

#include <cstdint>
#include <mutex>

namespace Orvex::Common::AudioConfiguration {

/// Builds endpoints of the right class from the platform's device records, and keeps the last few.
class AudioEndpointFactory {
public:
    AudioEndpointFactory(
        std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
        std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> deviceInformationFactory,
        std::shared_ptr<AudioEndpoint::ConfigurationFactory> spatialAudioDeviceConfigurationFactory);

    /// From the cache, or built. Null when it cannot be built; never fails.
    std::shared_ptr<IAudioEndpoint> GetAudioEndpointAsync(std::optional<std::string_view> endpointId);

    /// Past the cache. Null when the device is not present; raises `DeviceNotFoundException`.
    std::shared_ptr<IAudioEndpoint> Build(std::string_view endpointId) const;

    std::shared_ptr<IAudioEndpoint> BuildOptical() const;

    /// Makes the next request for this id ask the platform again.
    void Forget(std::string_view endpointId);

private:
    using IDeviceInformation = Windows::Devices::Enumeration::IDeviceInformation;

    static constexpr std::uint16_t CACHE_CAPACITY = 3;

    std::shared_ptr<IAudioEndpoint> _buildAndKeep(std::string_view endpointId);
    std::shared_ptr<IAudioEndpoint> _getAudioEndpoint(std::string_view endpointId) const;
    std::shared_ptr<IAudioEndpoint> _buildPcEndpoint(AudioEndpointIdentity identity) const;
    bool _isPcDevicePresent(const IDeviceInformation& device, const std::string& hardwareId) const;

    template <class Endpoint>
    std::shared_ptr<Endpoint> _make(AudioEndpointIdentity identity) const {
        return std::make_shared<Endpoint>(std::move(identity), _spatialAudioDeviceConfigurationFactory,
                                          _systemInfoHelper);
    }

    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> _deviceInformationFactory;
    std::shared_ptr<AudioEndpoint::ConfigurationFactory> _spatialAudioDeviceConfigurationFactory;
    Utilities::LimitedCapacityCache<std::shared_ptr<IAudioEndpoint>> _endpointCache{CACHE_CAPACITY};

    // Counts the calls of `Forget`, so that a build which one of them overtook stays out of the cache.
    std::mutex _generationMutex;
    std::atomic<std::uint64_t> _generation = 0;
};

} // namespace Orvex::Common::AudioConfiguration
