#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"

#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Text.h"
#include "platform/SpatialAudioFormatSubtype.h"

#include <algorithm>
#include <array>

namespace Orvex::Common::AudioConfiguration {
namespace {

namespace Subtype = Platform::SpatialAudioFormatSubtype;

constexpr std::string_view HDMI_AUDIO = "AUDIO";
constexpr std::string_view HDMI_VENDOR_INTEL = "VEN_8086";
constexpr std::string_view HDMI_VENDOR_NVIDIA = "VEN_10DE";
constexpr std::string_view HDMI_VENDOR_AMD_ATI = "VEN_1002";
constexpr std::string_view HDMI_VENDOR_AMD = "VEN_1022";
constexpr std::array HDMI_VENDORS{HDMI_VENDOR_INTEL, HDMI_VENDOR_NVIDIA, HDMI_VENDOR_AMD_ATI, HDMI_VENDOR_AMD};

/// This vendor's id says nothing by itself: the form factor must be a display's as well.
constexpr std::string_view HDMI_VENDOR_QCOM = "VEN_QCOM";

/// The outermost parentheses of a line with what they enclose; without any, the whole name.
std::string_view FriendlyNameOf(std::string_view name) {
    for (const auto line : Split(name, "\n")) {
        const auto open = line.find('(');
        const auto close = line.rfind(')');
        if (close != std::string_view::npos && open < close) {
            return line.substr(open, close - open + 1);
        }
    }
    return name;
}

} // namespace

AudioEndpoint::AudioEndpoint(AudioEndpointIdentity identity,
                             std::shared_ptr<ConfigurationFactory> spatialAudioDeviceConfigurationFactory,
                             std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _spatialAudioDeviceConfigurationFactory(std::move(spatialAudioDeviceConfigurationFactory)),
      _systemInfoHelper(std::move(systemInfoHelper)),
      _identity(std::move(identity)),
      _friendlyName(FriendlyNameOf(_identity.Name)) {}

EndpointModelId AudioEndpoint::ExtractModelId(std::string_view hardwareId) {
    return EndpointModelId::FromHardwareId(hardwareId);
}

std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration> AudioEndpoint::SpatialConfiguration() const {
    auto configuration = [this] {
        const std::lock_guard lock(_configurationMutex);
        return _spatialAudioConfiguration;
    }();
    if (configuration && configuration->IsSpatialAudioSupported()) {
        return configuration;
    }
    if (Id().empty()) {
        return nullptr;
    }
    try {
        configuration = _spatialAudioDeviceConfigurationFactory->GetForDeviceId(Id());
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to retrieve spatial audio configuration for device {}", Name());
        return nullptr;
    }
    const std::lock_guard lock(_configurationMutex);
    return _spatialAudioConfiguration = configuration;
}

bool AudioEndpoint::IsSpatialAudioSupported() const {
    const auto configuration = SpatialConfiguration();
    return configuration && configuration->IsSpatialAudioSupported();
}

OrvexCodec AudioEndpoint::ActiveSpatialAudioCodec() const {
    return IdentityHelper::GetCodecFromGuid(ActiveSpatialAudioCodecGuid());
}

std::string AudioEndpoint::ActiveSpatialAudioCodecGuid() const {
    const auto configuration = SpatialConfiguration();
    auto format = configuration ? configuration->ActiveSpatialAudioFormat() : std::nullopt;
    return format ? std::move(*format) : std::string(Subtype::Off);
}

bool AudioEndpoint::IsNeutralCodecSet() const {
    const auto format = ActiveSpatialAudioCodecGuid();
    return format == Subtype::Off || format == Subtype::WindowsSonic;
}

bool AudioEndpoint::IsPcHdmiEndpoint() const {
    const auto pieces = Split(HardwareId(), "&\\");
    const auto has = [&](std::string_view vendor) { return std::ranges::find(pieces, vendor) != pieces.end(); };
    if (!pieces.empty() && Contains(pieces.front(), HDMI_AUDIO) && std::ranges::any_of(HDMI_VENDORS, has)) {
        return true;
    }
    return FormFactor() == EndpointFormFactor::DigitalAudioDisplayDevice && has(HDMI_VENDOR_QCOM);
}

std::string AudioEndpoint::ToString() const {
    return Id().empty() ? Name() : Format("{} [{}]", Name(), Id());
}

} // namespace Orvex::Common::AudioConfiguration
