#include "parameter-records/FALO/QUORM/RunTimeBlocks.h"

#include "parameter-records/FALO/QUORM/Constants.h"
#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO::QUORM;

namespace {

constexpr std::size_t MAX_BAND_VALUES = std::size_t{Constants::NUM_CHANNELS_MAX} * Constants::NUM_BANDS;
constexpr std::size_t MAX_FILTER_LENGTH = 3066;

void CheckEveryChannel(std::string_view block, std::string_view items, std::size_t count) {
    if (count != Constants::NUM_CHANNELS_MAX) {
        throw ArgumentException(Format("{} requires that there are {} for the number of processing channels in the "
                                       "corresponding JUV-QUORM version, which is {} (found {}).",
                                       block, items, Constants::NUM_CHANNELS_MAX, count));
    }
}

void CheckCapacity(std::string_view block, std::size_t capacity, std::size_t count) {
    if (count > capacity) {
        throw ArgumentException(Format("{} cannot store more than {} (found {}).", block, capacity, count));
    }
}

void CheckWholeChannels(std::string_view block, std::size_t count) {
    CheckCapacity(block, MAX_BAND_VALUES, count);
    if (count % Constants::NUM_BANDS != 0) {
        throw ArgumentException(
            Format("{} must be provided in groups of {} (found {}).", block, Constants::NUM_BANDS, count));
    }
}

} // namespace

template <>
struct Layout<ChannelGains> {
    static constexpr auto FIELDS = std::tuple{RequiredField("channel_gain_configs", &ChannelGains::Gains)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const ChannelGains& block) { CheckEveryChannel("ChannelGains", "gains", block.Gains.size()); }
};
template struct BaseByteWritable<ChannelGains>;

template <>
struct Layout<ChannelMutes> {
    static constexpr auto FIELDS = std::tuple{RequiredField("channel_mute_configs", &ChannelMutes::Mutes)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const ChannelMutes& block) {
        CheckEveryChannel("ChannelMutes", "entries", block.Mutes.size());
    }
};
template struct BaseByteWritable<ChannelMutes>;

template <>
struct Layout<FilterConfig> {
    static constexpr auto FIELDS = std::tuple{RequiredField("filter_configs", &FilterConfig::Text)};

    static void Validate(const FilterConfig& block) {
        if (block.Size() > MAX_FILTER_LENGTH) {
            throw ArgumentException(Format("FilterConfig requires that coefficient size does not exceed {} (found {}).",
                                           MAX_FILTER_LENGTH, block.Size()));
        }
    }

    static void Serialize(OptionalBinaryWriter& writer, const FilterConfig& block) {
        WriteImage(writer, Require(block.Text, "The text of FilterConfig"));
    }
};
template struct BaseByteWritable<FilterConfig>;

template <>
struct Layout<AudioOptimizerGains> {
    static constexpr auto FIELDS = std::tuple{RequiredField("audio_optimizer_gains", &AudioOptimizerGains::Gains)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const AudioOptimizerGains& block) {
        CheckCapacity("AudioOptimizerGains", MAX_BAND_VALUES, block.Size());
    }
};
template struct BaseByteWritable<AudioOptimizerGains>;

template <>
struct Layout<RegulatorThresholds> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("low_thresholds", &RegulatorThresholds::LowThresholds),
        RequiredField("high_thresholds", &RegulatorThresholds::HighThresholds),
    };
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const RegulatorThresholds& block) {
        if (block.LowThresholds.size() != block.HighThresholds.size()) {
            throw ArgumentException(
                Format("Low Thresholds and High Thresholds must have the same size (found {} and {}).",
                       block.LowThresholds.size(), block.HighThresholds.size()));
        }
        CheckWholeChannels("RegulatorThresholds", block.Size());
    }

    // One count serves both lists.
    static void Serialize(OptionalBinaryWriter& writer, const RegulatorThresholds& block) {
        WriteImage(writer, block.LowThresholds);
        WriteItems(writer, block.HighThresholds);
    }
};
template struct BaseByteWritable<RegulatorThresholds>;

template <>
struct Layout<RegulatorIsolatedBands> {
    static constexpr auto FIELDS = std::tuple{RequiredField("isolated_bands", &RegulatorIsolatedBands::IsolatedBands)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const RegulatorIsolatedBands& block) {
        CheckWholeChannels("RegulatorIsolatedBands", block.Size());
    }
};
template struct BaseByteWritable<RegulatorIsolatedBands>;

template <>
struct Layout<RegulatorStressAmount> {
    static constexpr auto FIELDS = std::tuple{RequiredField("stress_amounts", &RegulatorStressAmount::StressAmounts)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const RegulatorStressAmount& block) {
        CheckCapacity("RegulatorStressAmount", Constants::NUM_CHANNELS_MAX, block.NumChannels());
    }
};
template struct BaseByteWritable<RegulatorStressAmount>;

template <>
struct Layout<JuvQuormMbCompressorTuning> {
    static constexpr auto FIELDS = std::tuple{
        Field{"band_boundary", &JuvQuormMbCompressorTuning::BandBoundary},
        Field{"threshold", &JuvQuormMbCompressorTuning::Threshold},
        Field{"recip_ratio", &JuvQuormMbCompressorTuning::RecipRatio},
        Field{"alpha_attack", &JuvQuormMbCompressorTuning::AlphaAttack},
        Field{"alpha_release", &JuvQuormMbCompressorTuning::AlphaRelease},
        Field{"makeup_gain", &JuvQuormMbCompressorTuning::MakeupGain},
    };
};
template struct BaseByteWritable<JuvQuormMbCompressorTuning>;

template <>
struct Layout<MbCompressorTuning> {
    static constexpr auto FIELDS =
        std::tuple{RequiredField("mb_compressor_tunings", &MbCompressorTuning::MbCompressorTunings)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const MbCompressorTuning& block) {
        CheckCapacity("MbCompressorTuning", MbCompressorTuning::JUV_QUORM_MB_COMPRESSOR_NB_BANDGROUPS_MAX,
                      block.NumBandgroups());
    }
};
template struct BaseByteWritable<MbCompressorTuning>;

template <>
struct Layout<SlidingBassLevels> {
    static constexpr auto FIELDS = std::tuple{RequiredField("bass_levels", &SlidingBassLevels::BassLevels)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const SlidingBassLevels& block) {
        CheckCapacity("SlidingBassLevels", Constants::NUM_CHANNELS_MAX, block.Size());
    }
};
template struct BaseByteWritable<SlidingBassLevels>;

template <>
struct Layout<SlidingBassGainCurves> {
    static constexpr auto FIELDS = std::tuple{RequiredField("gain_curves", &SlidingBassGainCurves::GainCurves)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const SlidingBassGainCurves& block) {
        CheckCapacity("SlidingBassGainCurves", SlidingBassGainCurves::JUV_QUORM_TOTAL_SLIDING_BASS_MAX_NUM_GAIN_BANDS,
                      block.Size());
    }
};
template struct BaseByteWritable<SlidingBassGainCurves>;

} // namespace Orvex::SpatialSound
