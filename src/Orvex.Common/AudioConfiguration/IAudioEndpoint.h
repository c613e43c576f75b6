#pragma once

#include "Orvex.Common/AudioConfiguration/EndpointModelId.h"
#include "Orvex.Common/OrvexCodec.h"
#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfiguration.h"
#include "base/Guid.h"
#include "base/Interface.h"
#include "platform/EndpointFormFactor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Orvex::Common::VolaroForMonitors {
struct MonitorTuningCapability;
}

namespace Orvex::Common::AudioConfiguration {

using Platform::EndpointFormFactor;

/// One audio render endpoint. Its identity never changes; its formats and capabilities are found out at each call.
class IAudioEndpoint : public Interface {
public:
    /// The id of its device interface, and its key everywhere in the system.
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& FriendlyName() const = 0;

    /// In braces, as the processing component knows the endpoint. It may be empty; only the placeholder has none.
    virtual const std::optional<std::string>& Guid() const = 0;

    /// The instance id of its parent device, in upper case.
    virtual const std::string& HardwareId() const = 0;
    virtual Orvex::Guid ContainerId() const = 0;
    virtual EndpointFormFactor FormFactor() const = 0;
    virtual std::uint32_t ChannelCount() const = 0;
    virtual EndpointModelId GetModelId() const = 0;

    /// Null when the platform has none for it.
    virtual std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration> SpatialConfiguration() const = 0;
    virtual bool IsSpatialAudioSupported() const = 0;
    virtual OrvexCodec ActiveSpatialAudioCodec() const = 0;

    /// All zero when no format is active.
    virtual std::string ActiveSpatialAudioCodecGuid() const = 0;

    /// No format is active, or the platform's own.
    virtual bool IsNeutralCodecSet() const = 0;

    virtual bool IsSpatialAudioFormatSupported(OrvexCodec codec) const = 0;

    /// The codec is supported and active.
    virtual bool IsConfigured(OrvexCodec codec) const = 0;
    virtual bool IsBuiltInSpeakersEndpoint() const = 0;
    virtual bool SupportsExternalSpeakerEndpoint() const = 0;
    virtual bool IsPcHdmiEndpoint() const = 0;
    virtual VolaroForMonitors::MonitorTuningCapability IsOrvexVolaroForMonitors() const = 0;

    /// The same name and id.
    virtual bool Equals(const IAudioEndpoint& other) const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace Orvex::Common::AudioConfiguration
