/*
 * Holds an equalizer curve as ten user gains and twenty processing gains, and converts between
 * them through `EqualizerFrequencyHelper`. The constructor derives whichever set is missing; later
 * edits change the user gains alone until `ApplyUser10Gains` recomputes the others. The processing
 * component is given the twenty, while the settings for display are made from the ten. Both sets
 * and the range are written to JSON through one shared field list.
 */
#include "Orvex.Common/AudioConfiguration/Equalizer.h"

#include "Orvex.Common/AudioConfiguration/BandList.h"
#include "Orvex.Common/AudioConfiguration/EqualizerFrequencyHelper.h"
#include "base/Json.h"

#include <algorithm>

namespace Orvex::Common::AudioConfiguration {
namespace {

// The field list names the member itself and not `SetCustomGainRange`, so the range has to be
// checked here as well.
struct GainRangeConverter {
    static void Write(const JsonWriter& writer, double range) { writer.Number(range); }

    static double Read(const JsonReader& reader) {
        const double range = reader.Number();
        if (!EqualizerFrequencyHelper::IsGainRange(range)) {
            reader.Fail(Format("Expected a number from 0 to {}", std::numeric_limits<std::int32_t>::max()));
        }
        return range;
    }
};

// All or nothing: a list of 19 gains for 20 bands leaves the target untouched, which in the
// constructor means zeros.
bool TakeIfComplete(std::span<const std::int32_t> given, std::span<std::int32_t> gains) {
    if (given.size() != gains.size()) {
        return false;
    }
    std::ranges::copy(given, gains.begin());
    return true;
}

std::size_t UserBand(int index) {
    // Checked while the index is still signed; converted first, -1 would turn into a huge
    // position.
    if (index < 0 || index >= std::ssize(Equalizer::User10Bands)) {
        throw IndexOutOfRangeException(Format("The equalizer has no user band {}", index));
    }
    return index;
}

} // namespace

// The strings are the names in the JSON, so renaming one breaks the match with data already
// stored. The return type is deduced, which is why this stands above the two methods that use it.
constexpr auto Equalizer::_fields() {
    return std::tuple{
        Field{"CustomGainRange", &Equalizer::_customGainRange}.Via<GainRangeConverter>(),
        Field{"_juv20Gains", &Equalizer::_juv20Gains},
        Field{"_user10Gains", &Equalizer::_user10Gains},
    };
}

Equalizer::Equalizer(std::span<const std::int32_t> juv20Gains, std::span<const std::int32_t> user10Gains,
                     double customGainRange) {
    // Comes first because either derivation below limits its results by this range.
    SetCustomGainRange(customGainRange);
    const bool hasProcessingGains = TakeIfComplete(juv20Gains, _juv20Gains);
    const bool hasUserGains = TakeIfComplete(user10Gains, _user10Gains);
    // When both lists are complete they are kept as given, even if they disagree. When neither is,
    // the zero user gains are mapped to twenty zeros.
    if (!hasProcessingGains) {
        ApplyUser10Gains();
    } else if (!hasUserGains) {
        _user10Gains = EqualizerFrequencyHelper::Map20BandsTo10(_juv20Gains, _customGainRange);
    }
}

// What could not be read back must not get as far as being stored.
void Equalizer::SetCustomGainRange(double customGainRange) {
    EqualizerFrequencyHelper::RequireGainRange(customGainRange);
    _customGainRange = customGainRange;
}

std::int32_t Equalizer::GetUser10Gain(int index) const {
    return _user10Gains[UserBand(index)];
}

void Equalizer::SetUser10Gain(int index, std::int32_t value) {
    // Stored without being limited to the range; the limit is applied to the derived gains.
    _user10Gains[UserBand(index)] = value;
}

void Equalizer::ApplyUser10Gains() {
    _juv20Gains = EqualizerFrequencyHelper::Map10BandsTo20(_user10Gains, _customGainRange);
}

FALO::GraphicEqualizerConfig Equalizer::ToGraphicEqualizerConfig() const {
    return {.Bands = MakeBandList(Juv20Bands, _juv20Gains)};
}

std::vector<FrequencyBandSetting> Equalizer::GetFrequencyBandSetting() const {
    std::vector<FrequencyBandSetting> settings;
    settings.reserve(User10Bands.size());
    for (std::size_t band = 0; band < User10Bands.size(); ++band) {
        // Built in place together with its label. Copying the returned vector would lose the
        // labels, moving it keeps them.
        settings.emplace_back(User10Bands[band], _user10Gains[band], std::string(User10BandsLabels[band]));
    }
    return settings;
}

void Equalizer::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, _fields());
}

void Equalizer::ReadJson(const JsonReader& reader) {
    ReadFields(reader, *this, _fields());
}

} // namespace Orvex::Common::AudioConfiguration
