#pragma once

#include "Orvex.Common/AudioConfiguration/EqualizerBands.h"
#include "Orvex.Common/AudioConfiguration/FrequencyBandSetting.h"
#include "parameter-records/FALO/RunTimeBlocks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Orvex::Common::AudioConfiguration {

/// The graphic equalizer of a custom profile, in two resolutions at once: the ten bands that the user edits, and the
/// twenty that are processed. Gains and range are in the processing component's level units.
class Equalizer : public EqualizerBands {
public:
    static constexpr double DEFAULT_GAIN_RANGE = 192.0;

    Equalizer() = default;

    /// A list of any other length than its 20 or 10 counts as not given, and is derived from the other. Raises
    /// `ArgumentOutOfRangeException` for a range that is negative or beyond a 32-bit integer.
    Equalizer(std::span<const std::int32_t> juv20Gains, std::span<const std::int32_t> user10Gains,
              double customGainRange = DEFAULT_GAIN_RANGE);

    /// The largest absolute gain that a derived band is given.
    double CustomGainRange() const { return _customGainRange; }
    void SetCustomGainRange(double customGainRange);

    std::int32_t GetUser10Gain(int index) const;
    /// The processing gains follow only with `ApplyUser10Gains`.
    void SetUser10Gain(int index, std::int32_t value);
    void ApplyUser10Gains();

    /// The gains of the user bands, not their frequencies.
    const User10Values& GetUser10Bands() const { return _user10Gains; }
    const Juv20Values& GetJuv20Gains() const { return _juv20Gains; }

    FALO::GraphicEqualizerConfig ToGraphicEqualizerConfig() const;
    std::vector<FrequencyBandSetting> GetFrequencyBandSetting() const;

    void WriteJson(const JsonWriter& writer) const;
    /// Takes each set of gains as it is: neither is derived from the other.
    void ReadJson(const JsonReader& reader);

    bool operator==(const Equalizer&) const = default;

private:
    static constexpr auto _fields();

    double _customGainRange = DEFAULT_GAIN_RANGE;
    Juv20Values _juv20Gains{};
    User10Values _user10Gains{};
};

} // namespace Orvex::Common::AudioConfiguration
