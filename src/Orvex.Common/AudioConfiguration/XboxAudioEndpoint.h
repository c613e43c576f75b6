#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"
#include "base/Text.h"

namespace Orvex::Common::AudioConfiguration {

/// An endpoint of the console.
class XboxAudioEndpoint : public AudioEndpoint {
public:
    static constexpr std::string_view HDMI_XBOX_VIRTUAL_AUDIO_ENDPOINT_HARDWARE_ID = R"(HDMIOut\render\0)";

    using AudioEndpoint::AudioEndpoint;

protected:
    bool _supportsFaloCodec() const override { return true; }
    bool _supportsTumiCodec() const override { return false; }

    bool _supportsGreskCodec() const override {
        return EqualsIgnoreCase(HardwareId(), HDMI_XBOX_VIRTUAL_AUDIO_ENDPOINT_HARDWARE_ID);
    }
};

/// The console's optical output, which has a spatial configuration but no device record.
class XboxOpticalAudioEndpoint final : public XboxAudioEndpoint {
public:
    static constexpr std::string_view XBOX_OPTICAL_AUDIO_ENDPOINT_ID = Platform::OPTICAL_OUTPUT_DEVICE_ID;

    XboxOpticalAudioEndpoint(std::shared_ptr<ConfigurationFactory> spatialAudioDeviceConfigurationFactory,
                             std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
        : XboxAudioEndpoint({.Name = "Optical audio endpoint",
                             .Id = std::string(XBOX_OPTICAL_AUDIO_ENDPOINT_ID),
                             .Guid = "",
                             .HardwareId = std::string(XBOX_OPTICAL_AUDIO_ENDPOINT_ID),
                             .FormFactor = EndpointFormFactor::SPDIF},
                            std::move(spatialAudioDeviceConfigurationFactory), std::move(systemInfoHelper)) {}

protected:
    bool _supportsGreskCodec() const override { return false; }
};

} // namespace Orvex::Common::AudioConfiguration
