#pragma once

#include "host/Machine/QexDescription.h"

#include <array>
#include <string_view>

namespace Orvex {
class JsonWriter;
}

namespace Orvex::Host {

/// What the driver remembers.
struct QexSettings {
    static constexpr std::string_view FILE_NAME = "qex";
    static constexpr std::size_t BAND_COUNT = 20;

    // Absent until a client sets them; till then the description decides.
    std::optional<bool> Enabled;
    std::optional<std::int32_t> Profile;
    std::optional<std::int32_t> SubProfile;

    // The sound, which a reset puts back to these values.
    std::int32_t Ieq = 0;
    std::vector<std::int32_t> Geq = std::vector<std::int32_t>(BAND_COUNT);
    std::int32_t SurroundVirtualizer = 0;
    std::int32_t DialogEnhancer = 0;
    std::int32_t VolumeLeveler = 0;
    float SurroundVirtualizerValue = 0;
    float DialogEnhancerValue = 0;
    float VolumeLevelerValue = 0;

    bool AutoSwitch = false;
    bool Radar = false;
    std::array<float, 2> RadarPosition{};
    float RadarSize = 0;
    float RadarTransparency = 0;
    std::int32_t RadarSkin = 0;
    std::int32_t Peripheral = 0;
    /// What clients have set on the string channel.
    std::map<std::string, std::string, std::less<>> Properties;
    /// By endpoint GUID.
    std::map<std::string, std::int32_t, std::less<>> Volumes;

    bool EnabledOn(const QexDescription& driver) const { return Enabled.value_or(driver.Enabled); }
    std::int32_t ProfileOn(const QexDescription& driver) const { return Profile.value_or(driver.Profile); }
    std::int32_t SubProfileOn(const QexDescription& driver) const;

    void ResetSound();
    bool IsSoundChanged() const;

    void WriteJson(const JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

    bool operator==(const QexSettings&) const = default;
};

} // namespace Orvex::Host
