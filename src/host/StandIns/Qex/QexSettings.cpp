#include "host/StandIns/Qex/QexSettings.h"

#include "base/Json.h"
#include "platform/Qex.h"

namespace Orvex::Host {
namespace {

constexpr auto SOUND_FIELDS = std::tuple{
    Field{"ieq", &QexSettings::Ieq},
    Field{"geq", &QexSettings::Geq},
    Field{"surroundVirtualizer", &QexSettings::SurroundVirtualizer},
    Field{"dialogEnhancer", &QexSettings::DialogEnhancer},
    Field{"volumeLeveler", &QexSettings::VolumeLeveler},
    Field{"surroundVirtualizerValue", &QexSettings::SurroundVirtualizerValue},
    Field{"dialogEnhancerValue", &QexSettings::DialogEnhancerValue},
    Field{"volumeLevelerValue", &QexSettings::VolumeLevelerValue},
};

constexpr auto OTHER_FIELDS = std::tuple{
    Field{"enabled", &QexSettings::Enabled},       Field{"profile", &QexSettings::Profile},
    Field{"subProfile", &QexSettings::SubProfile}, Field{"autoSwitch", &QexSettings::AutoSwitch},
    Field{"radar", &QexSettings::Radar},           Field{"radarPosition", &QexSettings::RadarPosition},
    Field{"radarSize", &QexSettings::RadarSize},   Field{"radarTransparency", &QexSettings::RadarTransparency},
    Field{"radarSkin", &QexSettings::RadarSkin},   Field{"peripheral", &QexSettings::Peripheral},
    Field{"properties", &QexSettings::Properties}, Field{"volumes", &QexSettings::Volumes},
};

constexpr auto FIELDS = std::tuple_cat(OTHER_FIELDS, SOUND_FIELDS);

} // namespace

std::int32_t QexSettings::SubProfileOn(const QexDescription& driver) const {
    // A driver that starts in the custom profile starts in the first slot of it.
    constexpr std::int32_t FIRST_CUSTOM_SLOT = 4;
    return SubProfile.value_or(driver.Profile == Platform::IOrvexQEX::CUSTOM_PROFILE ? FIRST_CUSTOM_SLOT : 0);
}

void QexSettings::ResetSound() {
    const QexSettings fresh;
    ForEachField(SOUND_FIELDS, [&](const auto& field) { this->*field.Member = fresh.*field.Member; });
}

bool QexSettings::IsSoundChanged() const {
    auto reset = *this;
    reset.ResetSound();
    return reset != *this;
}

void QexSettings::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, FIELDS);
}

void QexSettings::ReadJson(const JsonReader& reader) {
    ReadFields(reader, *this, FIELDS);
}

} // namespace Orvex::Host
