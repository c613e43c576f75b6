#include "Orvex.Common/QexUtilities/AudioMirroring.h"

#include "Orvex.Common/QexUtilities/PropertyText.h"
#include "base/Json.h"
#include "platform/Qex.h"

#include <fmt/format.h>

namespace Orvex::Common::QexUtilities {
namespace {

constexpr std::string_view DEVICES_KEY = "audio_mirroring_devices";
/// As the disabled devices, it means that mirroring is off.
constexpr std::string_view ALL_DEVICES = "all";

struct AudioMirroringDevices {
    std::string EnabledDevices;
    std::string DisabledDevices;

    static constexpr auto FIELDS = std::tuple{
        Field{"EnabledDevices", &AudioMirroringDevices::EnabledDevices, Presence::Required},
        Field{"DisabledDevices", &AudioMirroringDevices::DisabledDevices, Presence::Required},
    };
};

std::string Joined(const std::vector<std::string>& devices) {
    return fmt::to_string(fmt::join(devices, ","));
}

} // namespace

AudioMirroring AudioMirroring::CreateAudioMirroring(Platform::IOrvexQEX& client) {
    const bool isVisible = PropertyText::IsTrue(client.GetProperty("audio_mirroring_button"));
    const auto devices = DeserializeJson<AudioMirroringDevices>(client.GetProperty(DEVICES_KEY));
    return {.IsVisible = isVisible,
            .IsOn = devices.DisabledDevices != ALL_DEVICES,
            .EnabledDevices = PropertyText::ToList(devices.EnabledDevices),
            .DisabledDevices = PropertyText::ToList(devices.DisabledDevices)};
}

void AudioMirroring::ApplyAudioMirroring(Platform::IOrvexQEX& client, const AudioMirroring& mirroring) {
    const AudioMirroringDevices devices{Joined(mirroring.EnabledDevices),
                                        std::string(mirroring.IsOn ? "" : ALL_DEVICES)};
    client.SetProperty(DEVICES_KEY, SerializeJson(devices));
}

std::string AudioMirroring::ToString() const {
    return Format("visible: {}, on: {}, enabled: [{}], disabled: [{}]", IsVisible, IsOn, Joined(EnabledDevices),
                  Joined(DisabledDevices));
}

} // namespace Orvex::Common::QexUtilities
