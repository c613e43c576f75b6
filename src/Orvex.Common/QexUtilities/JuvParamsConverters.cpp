#include "Orvex.Common/QexUtilities/JuvParamsConverters.h"

#include "Orvex.Common/AudioConfiguration/Equalizer.h"
#include "Orvex.Common/Logger/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Orvex::Common::QexUtilities {
namespace {

using Integers = std::vector<std::int32_t>;
using ChannelLabels = std::array<std::string_view, 10>;

constexpr const auto& BANDS = AudioConfiguration::Equalizer::Juv20Bands;

constexpr ChannelLabels SPEAKER_LABELS{"gain_l",  "gain_r",   "gain_c",   "gain_lfe", "gain_ls",
                                       "gain_rs", "gain_lrs", "gain_rrs", "gain_ltm", "gain_rtm"};
constexpr ChannelLabels NUMBERED_LABELS{"ch_00", "ch_01", "ch_02", "ch_03", "ch_04",
                                        "ch_05", "ch_06", "ch_07", "ch_08", "ch_09"};

Integers IntegersOf(const JsonReader& object, std::string_view name) {
    Integers values;
    ReadJson(RequireMember(object, name), values);
    return values;
}

std::string_view TokenTypeOf(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::object: return "StartObject";
        case JsonValue::value_t::string: return "String";
        case JsonValue::value_t::boolean: return "Boolean";
        case JsonValue::value_t::number_float: return "Float";
        case JsonValue::value_t::null: return "Null";
        default: return "Integer";
    }
}

/// Any single value passes for a gain: a fraction is rounded, true is 1, false and null are 0.
std::int32_t GainOf(const JsonReader& item) {
    if (item.IsNull() || item.IsBoolean()) {
        return item.IsBoolean() && item.Boolean() ? 1 : 0;
    }
    const double gain = std::nearbyint(item.Number());
    if (gain < std::numeric_limits<std::int32_t>::min() || gain > std::numeric_limits<std::int32_t>::max()) {
        item.Fail("The gain is out of range");
    }
    return static_cast<std::int32_t>(gain);
}

void AppendBands(const JsonReader& gains, std::vector<FALO::BandConfiguration>& bands) {
    const auto count = gains.ItemCount();
    if (count > 0 && gains.Item(0).IsArray()) {
        AppendBands(gains.Item(0), bands);
        return;
    }
    bands.reserve(BANDS.size());
    for (std::size_t band = 0; band < BANDS.size(); ++band) {
        if (band == count) {
            throw Exception(Format("Incorrect GEQ bands number, expected {}, got {}", BANDS.size(), count));
        }
        bands.push_back({.CenterFrequency = BANDS[band], .Gain = GainOf(gains.Item(band))});
    }
}

} // namespace

JsonReader RequireMember(const JsonReader& object, std::string_view name) {
    const auto member = object.Member(name);
    if (!member) {
        object.Fail(Format("Required property '{}' not found in JSON", name));
    }
    return *member;
}

bool IntBoolConverter::ReadJson(const JsonReader& reader) {
    const auto& value = reader.Value();
    if (!value.is_number_integer()) {
        throw ArgumentException(Format("Integer number expected (Parameter 'Value'). Path '{}'.", reader.Path()));
    }
    if (value != 0 && value != 1) {
        throw ArgumentOutOfRangeException(Format("0 or 1 expected (Parameter 'Value'). Path '{}'.", reader.Path()));
    }
    return value == 1;
}

OptimizerConfigConverter::OptimizerConfigConverter(Platform::PackageVersion tuningVersion)
    : _channelLabels(tuningVersion.Minor < 3 ? SPEAKER_LABELS : NUMBERED_LABELS) {
    if (tuningVersion.Major != 3) {
        throw Exception(Format("Unsupported tuning version {}.{}.{}", tuningVersion.Major, tuningVersion.Minor,
                               tuningVersion.Build));
    }
}

template <class Config>
std::optional<Config> OptimizerConfigConverter::ReadJson(const JsonReader& reader) const {
    std::optional<Config> config;
    try {
        if (!reader.IsObject()) {
            reader.Fail("Expected an object");
        }
        config = Config{.CenterFrequencies = Integers(BANDS.begin(), BANDS.end())};
        auto& channels = config->ChannelConfigs;
        channels.reserve(_channelLabels.size());
        for (const auto label : _channelLabels) {
            const bool isTuned = channels.size() < reader.Value().size();
            channels.push_back(
                FALO::ChannelConfiguration{.Gains = isTuned ? IntegersOf(reader, label) : Integers(BANDS.size())});
        }
    } catch (const std::exception&) {
        Log::Error("Parsing audio optimizer configuration got from RPC failed");
    }
    return config;
}

template std::optional<FALO::AudioOptimizerConfig> OptimizerConfigConverter::ReadJson(const JsonReader&) const;
template std::optional<FALO::ProcessOptimizerConfig> OptimizerConfigConverter::ReadJson(const JsonReader&) const;

template <class Config>
std::optional<Config> EqBandsConverter::ReadJson(const JsonReader& reader) {
    std::optional<Config> config;
    try {
        if (!reader.IsArray()) {
            throw Exception(Format("Incorrect token type, expected StartArray, got {}", TokenTypeOf(reader.Value())));
        }
        AppendBands(reader, config.emplace().Bands);
    } catch (const std::exception& failure) {
        Log::Error(failure, "Parsing graphic equalizer bands got from RPC failed");
    }
    return config;
}

template std::optional<FALO::GraphicEqualizerConfig> EqBandsConverter::ReadJson(const JsonReader&);
template std::optional<FALO::IeqConfig> EqBandsConverter::ReadJson(const JsonReader&);

FALO::RegulatorTuning RegulatorTuningConverter::ReadJson(const JsonReader& reader) {
    const auto high = IntegersOf(reader, "threshold_high");
    const auto low = IntegersOf(reader, "threshold_low");
    const auto isolated = IntegersOf(reader, "isolated_band");
    if (high.size() != BANDS.size() || low.size() != BANDS.size() || isolated.size() != BANDS.size()) {
        throw Exception(Format("High thresholds count {}, low thresholds {}, isolated band flags {}, while all should "
                               "match JUV bands count: {}",
                               high.size(), low.size(), isolated.size(), BANDS.size()));
    }
    FALO::RegulatorTuning tuning;
    tuning.Bands.reserve(BANDS.size());
    for (std::size_t band = 0; band < BANDS.size(); ++band) {
        tuning.Bands.push_back({.CenterFrequency = BANDS[band],
                                .LowThreshold = low[band],
                                .HighThreshold = high[band],
                                .IsIsolated = isolated[band] == 1});
    }
    return tuning;
}

} // namespace Orvex::Common::QexUtilities
