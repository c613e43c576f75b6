#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfigurationFactory.h"

#include <atomic>
#include <mutex>
#include <string_view>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {

/// What the platform's device properties say of an endpoint.
struct AudioEndpointIdentity {
    std::string Name;
    std::string Id;
    std::optional<std::string> Guid;
    std::string HardwareId;
    EndpointFormFactor FormFactor{};
    std::uint32_t ChannelCount = 0;
    Orvex::Guid ContainerId;
};

/// An endpoint of a PC, and the base of all others. The driver gateway and the monitor lookup are looked up at each
/// use: endpoints are built before either exists, and the gateway may be replaced.
class AudioEndpoint : public IAudioEndpoint {
public:
    using ConfigurationFactory = Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory;

    AudioEndpoint(AudioEndpointIdentity identity,
                  std::shared_ptr<ConfigurationFactory> spatialAudioDeviceConfigurationFactory,
                  std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    static std::shared_ptr<AudioEndpoint> GetStubEndpoint();
    static EndpointModelId ExtractModelId(std::string_view hardwareId);

    const std::string& Id() const override { return _identity.Id; }
    const std::string& Name() const override { return _identity.Name; }
    const std::string& FriendlyName() const override { return _friendlyName; }
    const std::optional<std::string>& Guid() const override { return _identity.Guid; }
    const std::string& HardwareId() const override { return _identity.HardwareId; }
    Orvex::Guid ContainerId() const override { return _identity.ContainerId; }
    EndpointFormFactor FormFactor() const override { return _identity.FormFactor; }
    std::uint32_t ChannelCount() const override { return _identity.ChannelCount; }
    EndpointModelId GetModelId() const override { return ExtractModelId(HardwareId()); }

    /// Whether what is attached can decode the home-theater format.
    bool IsGreskSupported() const { return _isGreskSupported; }
    void SetIsGreskSupported(bool isSupported) { _isGreskSupported = isSupported; }

    std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration> SpatialConfiguration() const override;
    bool IsSpatialAudioSupported() const override;
    OrvexCodec ActiveSpatialAudioCodec() const override;
    std::string ActiveSpatialAudioCodecGuid() const override;
    bool IsNeutralCodecSet() const override;

    bool IsSpatialAudioFormatSupported(OrvexCodec codec) const override;
    bool IsConfigured(OrvexCodec codec) const override;
    bool IsBuiltInSpeakersEndpoint() const override;
    bool SupportsExternalSpeakerEndpoint() const override;
    bool IsPcHdmiEndpoint() const override;
    VolaroForMonitors::MonitorTuningCapability IsOrvexVolaroForMonitors() const override;

    bool Equals(const IAudioEndpoint& other) const override { return Name() == other.Name() && Id() == other.Id(); }
    std::string ToString() const override;

protected:
    /// An endpoint without a device or services behind it.
    explicit AudioEndpoint(std::string name) : _identity{.Name = std::move(name)} {}

    /// The headphone renderer.
    virtual bool _supportsFaloCodec() const;

    /// The home-theater format.
    virtual bool _supportsGreskCodec() const;

    /// The built-in-speaker renderer.
    virtual bool _supportsTumiCodec() const;

private:
    bool _isHeadphoneFormFactorEndpoint() const;
    bool _isBuiltIn() const;

    std::shared_ptr<ConfigurationFactory> _spatialAudioDeviceConfigurationFactory;
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    AudioEndpointIdentity _identity;
    std::string _friendlyName;
    std::atomic<bool> _isGreskSupported = false;

    mutable std::mutex _configurationMutex;
    mutable std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration> _spatialAudioConfiguration;
};

} // namespace Orvex::Common::AudioConfiguration
