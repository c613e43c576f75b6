#include "parameter-records/FALO/RunTimeBlocks.h"

#include "parameter-records/FALO/Constants.h"
#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO;

namespace {

using RenderingConfig = AdvancedSpeakerVirtualizerRenderingConfig;
using SpeakerInterval = DynamicSpeakerOptimizationSpeakerInterval;

void CheckBandCounts(const auto& optimizer, std::string_view kind) {
    for (const auto& channel : optimizer.ChannelConfigs) {
        if (channel && channel->Gains.size() != optimizer.BandCount()) {
            throw ArgumentException(
                Format("Channel config band count for the {} optimizer must match the band count the overall config "
                       "was constructed with. Overall config count: {}, supplied new config count: {}.",
                       kind, optimizer.BandCount(), channel->Gains.size()));
        }
    }
}

void CheckInterval(std::int32_t interval) {
    if (interval < SpeakerInterval::MIN_SPEAKER_INTERVAL || interval > SpeakerInterval::MAX_SPEAKER_INTERVAL) {
        throw ArgumentOutOfRangeException(
            Format("Speaker interval values must be between {} and {} millimeters, received {}",
                   SpeakerInterval::MIN_SPEAKER_INTERVAL, SpeakerInterval::MAX_SPEAKER_INTERVAL, interval));
    }
}

} // namespace

template <>
struct Layout<BandConfiguration> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("center_frequency", &BandConfiguration::CenterFrequency),
        RequiredField("gain", &BandConfiguration::Gain),
    };
};
template struct BaseByteWritable<BandConfiguration>;

template <>
struct Layout<RegulatorBandConfiguration> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("center_frequency", &RegulatorBandConfiguration::CenterFrequency),
        RequiredField("low_threshold", &RegulatorBandConfiguration::LowThreshold),
        RequiredField("high_threshold", &RegulatorBandConfiguration::HighThreshold),
        RequiredField("is_isolated", &RegulatorBandConfiguration::IsIsolated),
    };
};
template struct BaseByteWritable<RegulatorBandConfiguration>;

template <>
struct Layout<ChannelConfiguration> {
    static constexpr auto FIELDS = std::tuple{RequiredField("gains", &ChannelConfiguration::Gains)};

    // The optimizer has written the count, once for all its channels.
    static void Serialize(OptionalBinaryWriter& writer, const ChannelConfiguration& block) {
        WriteItems(writer, block.Gains);
    }
};
template struct BaseByteWritable<ChannelConfiguration>;

template <>
struct Layout<MixMatrix> {
    static constexpr auto FIELDS = std::tuple{RequiredField("coefficients", &MixMatrix::Coefficients)};

    static void Serialize(OptionalBinaryWriter& writer, const MixMatrix& block) {
        if (block.CoefficientCount() > MixMatrix::MAX_COEFFICIENT_COUNT) {
            throw ArgumentOutOfRangeException(
                Format("Mix matrix must not contain more than {} coefficients.", MixMatrix::MAX_COEFFICIENT_COUNT));
        }
        WriteImage(writer, block.Coefficients);
    }
};
template struct BaseByteWritable<MixMatrix>;

template <>
struct Layout<ProcessOptimizerConfig> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("center_frequencies", &ProcessOptimizerConfig::CenterFrequencies),
        RequiredField("channel_configs", &ProcessOptimizerConfig::ChannelConfigs),
    };
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const ProcessOptimizerConfig& block) { CheckBandCounts(block, "process"); }
};
template struct BaseByteWritable<ProcessOptimizerConfig>;

template <>
struct Layout<AudioOptimizerConfig> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("center_frequencies", &AudioOptimizerConfig::CenterFrequencies),
        RequiredField("channel_configs", &AudioOptimizerConfig::ChannelConfigs),
    };
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const AudioOptimizerConfig& block) {
        if (std::ssize(block.ChannelConfigs) != Constants::MAX_PROCESS_CHANNELS_V1) {
            throw ArgumentException(
                Format("AudioOptimizerConfig requires that there are channel configurations for the number of "
                       "processing channels in the corresponding JUV version, which is {} (found {}).",
                       Constants::MAX_PROCESS_CHANNELS_V1, block.ChannelConfigs.size()));
        }
        CheckBandCounts(block, "audio");
    }
};
template struct BaseByteWritable<AudioOptimizerConfig>;

template <>
struct Layout<IeqConfig> {
    static constexpr auto FIELDS = std::tuple{RequiredField("bands", &IeqConfig::Bands)};
};
template struct BaseByteWritable<IeqConfig>;

template <>
struct Layout<GraphicEqualizerConfig> {
    static constexpr auto FIELDS = std::tuple{RequiredField("bands", &GraphicEqualizerConfig::Bands)};
};
template struct BaseByteWritable<GraphicEqualizerConfig>;

template <>
struct Layout<RegulatorTuning> {
    static constexpr auto FIELDS = std::tuple{RequiredField("bands", &RegulatorTuning::Bands)};
};
template struct BaseByteWritable<RegulatorTuning>;

template <>
struct Layout<VirtualBassFreqs> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("low_freq", &VirtualBassFreqs::LowFreq),
        RequiredField("high_freq", &VirtualBassFreqs::HighFreq),
    };
};
template struct BaseByteWritable<VirtualBassFreqs>;

template <>
struct Layout<VirtualBassSubgains> {
    static constexpr auto FIELDS = std::tuple{RequiredField("subgains", &VirtualBassSubgains::SubGains)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const VirtualBassSubgains& block) {
        if (block.Size() > VirtualBassSubgains::MAX_SUBGAIN_COUNT) {
            throw ArgumentException(Format("Virtual Bass Subgains can have at most {}, received {} ",
                                           VirtualBassSubgains::MAX_SUBGAIN_COUNT, block.Size()));
        }
    }
};
template struct BaseByteWritable<VirtualBassSubgains>;

template <>
struct Layout<RenderingConfig> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("steerer_source_distance", &RenderingConfig::SteererSourceDistance),
        RequiredField("far_scale", &RenderingConfig::FarScale),
        RequiredField("mid_scale", &RenderingConfig::MidScale),
        RequiredField("near_scale", &RenderingConfig::NearScale),
        RequiredField("b_near_is_anechoic", &RenderingConfig::BNearIsAnechoic),
        RequiredField("lr_render_mode", &RenderingConfig::LrRenderMode),
        RequiredField("center_render_mode", &RenderingConfig::CenterRenderMode),
        RequiredField("remaining_render_mode", &RenderingConfig::RemainingRenderMode),
    };
};
template struct BaseByteWritable<RenderingConfig>;

template <>
struct Layout<SpeakerInterval> {
    static constexpr auto FIELDS = std::tuple{RequiredField("speaker_intervals", &SpeakerInterval::SpeakerIntervals)};
    static constexpr Moments VALIDATED_ON{.Reading = true};

    static void Validate(const SpeakerInterval& block) {
        if (block.Size() < SpeakerInterval::MIN_SPEAKER_PAIRS || block.Size() > SpeakerInterval::MAX_SPEAKER_PAIRS) {
            throw ArgumentException(Format(
                "Dynamic Speaker Optimization Speaker Interval must have between {} and {} speaker pairs, received {}",
                SpeakerInterval::MIN_SPEAKER_PAIRS, SpeakerInterval::MAX_SPEAKER_PAIRS, block.Size()));
        }
        std::ranges::for_each(block.SpeakerIntervals, CheckInterval);
    }
};
template struct BaseByteWritable<SpeakerInterval>;

} // namespace Orvex::SpatialSound
