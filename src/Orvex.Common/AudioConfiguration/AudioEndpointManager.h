/*
 * Hands out the process's audio render endpoints through one object that keeps three shared
 * helpers: a factory, a list and a tracker of the active endpoint. The public methods are those of
 * `IAudioEndpointManager`, so callers can hold the interface and leave the choice of constructor
 * to whoever creates the manager. Construction already starts the watching of devices, so the
 * helpers have to be ready by then.
 */
#pragma once

#include "Orvex.Common/AudioConfiguration/DeviceNotFoundException.h"
#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformationFactory.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceWatcher.h"
#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.Common/Windows/Media/Devices/IMediaDevice.h"

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {

// Declarations are enough here, because `std::shared_ptr` may be held and destroyed while its
// target type is still incomplete. A `std::unique_ptr` member would need the full type wherever
// the manager is destroyed.
class ActiveEndpointTracker;
class AudioEndpointFactory;
class AudioEndpointList;

/// Joins the building of endpoints, the list of the present ones and the choice of the active one. It starts watching
/// the devices as it is constructed.
class AudioEndpointManager final : public IAudioEndpointManager {
public:
    using DeviceNotFoundException = AudioConfiguration::DeviceNotFoundException;

    /// On the platform's own devices.
    explicit AudioEndpointManager(std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    // Takes each platform service as an interface, so that the manager can also run on
    // substitutes.
    AudioEndpointManager(
        std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
        std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> deviceInformationFactory,
        std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory> configurationFactory,
        std::shared_ptr<Windows::Media::Devices::IMediaDevice> mediaDevice,
        std::shared_ptr<Windows::Devices::Enumeration::IDeviceWatcher> deviceWatcher);

    Event<std::shared_ptr<IAudioEndpoint>>& EndpointAdded() override;
    Event<std::shared_ptr<IAudioEndpoint>>& EndpointRemoved() override;
    Event<>& EndpointEnumerationComplete() override;
    Event<std::shared_ptr<IAudioEndpoint>>& ActiveEndpointChanged() override;

    // The methods named `Async` return the result itself and not a future, so the calling thread
    // waits until it is there.
    std::shared_ptr<IAudioEndpoint> GetActiveAudioEndpointAsync() override;
    bool IsEnumerationComplete() const override;
    AudioEndpoints GetAudioEndpoints() const override;
    AudioEndpoints GetAudioEndpointsAsync() override;
    void RefreshAudioEndpoints() override;
    AudioEndpoints GetRelatedUnpluggedEndpointsAsync(std::string_view hardwareId) override;
    std::shared_ptr<IAudioEndpoint> GetAudioEndpointAsync(std::optional<std::string_view> endpointId) override;
    std::shared_ptr<IAudioEndpoint> GetUpdatedEndpoint(const IAudioEndpoint& endpoint) override;
    std::string GetParentId(const IAudioEndpoint& endpoint) override;
    EndpointModelId GetUsbControllerModelId(const IAudioEndpoint& endpoint) override;
    AudioEndpoints GetAllUnpluggedEndpointsAsync() override;

private:
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> _deviceInformationFactory;

    // Shared with the platform's handlers for as long as one is running.
    std::shared_ptr<AudioEndpointFactory> _factory;
    // Members are initialised in the order of declaration and destroyed in reverse. The tracker's
    // reference is therefore given up first, then the list's, then the factory's.
    std::shared_ptr<AudioEndpointList> _list;
    std::shared_ptr<ActiveEndpointTracker> _activeEndpoint;
};

} // namespace Orvex::Common::AudioConfiguration
