#pragma once

#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::SpatialSound::FALO::QUORM {

// A list of band values holds the bands of the first channel, then those of the second, and so on.

/// Has exactly eight channels, of which any may be absent.
struct ChannelGains : BaseByteWritable<ChannelGains> {
    std::vector<std::optional<std::int32_t>> Gains;

    bool operator==(const ChannelGains&) const = default;
};

/// Has exactly eight channels, of which any may be absent.
struct ChannelMutes : BaseByteWritable<ChannelMutes> {
    std::vector<std::optional<bool>> Mutes;

    bool operator==(const ChannelMutes&) const = default;
};

struct FilterConfig : BaseByteWritable<FilterConfig> {
    /// Only the renderer reads it. A block without a text can be written in no form.
    std::optional<std::string> Text = " ";

    std::uint32_t Size() const { return Text ? CharacterCountOf(*Text) : 0; }

    bool operator==(const FilterConfig&) const = default;
};

struct AudioOptimizerGains : BaseByteWritable<AudioOptimizerGains> {
    std::vector<std::int32_t> Gains;

    std::uint32_t Size() const { return CountOf(Gains); }

    bool operator==(const AudioOptimizerGains&) const = default;
};

struct RegulatorThresholds : BaseByteWritable<RegulatorThresholds> {
    std::vector<std::int32_t> LowThresholds;
    std::vector<std::int32_t> HighThresholds;

    std::uint32_t Size() const { return CountOf(LowThresholds); }

    bool operator==(const RegulatorThresholds&) const = default;
};

struct RegulatorIsolatedBands : BaseByteWritable<RegulatorIsolatedBands> {
    std::vector<std::int32_t> IsolatedBands;

    std::uint32_t Size() const { return CountOf(IsolatedBands); }

    bool operator==(const RegulatorIsolatedBands&) const = default;
};

struct RegulatorStressAmount : BaseByteWritable<RegulatorStressAmount> {
    std::vector<std::int32_t> StressAmounts;

    std::uint32_t NumChannels() const { return CountOf(StressAmounts); }

    bool operator==(const RegulatorStressAmount&) const = default;
};

/// One band group of the multiband compressor.
struct JuvQuormMbCompressorTuning : BaseByteWritable<JuvQuormMbCompressorTuning> {
    std::uint32_t BandBoundary = 0;
    std::int32_t Threshold = 0;
    std::int32_t RecipRatio = 0;
    std::int32_t AlphaAttack = 0;
    std::int32_t AlphaRelease = 0;
    std::int32_t MakeupGain = 0;

    bool operator==(const JuvQuormMbCompressorTuning&) const = default;
};

struct MbCompressorTuning : BaseByteWritable<MbCompressorTuning> {
    static constexpr std::int32_t JUV_QUORM_MB_COMPRESSOR_NB_BANDGROUPS_MAX = 4;

    std::vector<JuvQuormMbCompressorTuning> MbCompressorTunings;

    std::uint32_t NumBandgroups() const { return CountOf(MbCompressorTunings); }

    bool operator==(const MbCompressorTuning&) const = default;
};

struct SlidingBassLevels : BaseByteWritable<SlidingBassLevels> {
    std::vector<std::int32_t> BassLevels;

    std::uint32_t Size() const { return CountOf(BassLevels); }

    bool operator==(const SlidingBassLevels&) const = default;
};

struct SlidingBassGainCurves : BaseByteWritable<SlidingBassGainCurves> {
    static constexpr std::int32_t JUV_QUORM_SLIDING_BASS_MAX_NUM_GAIN_BANDS = 5;
    static constexpr std::int32_t JUV_QUORM_TOTAL_SLIDING_BASS_MAX_NUM_GAIN_BANDS = 40;

    std::vector<std::int32_t> GainCurves;

    std::uint32_t Size() const { return CountOf(GainCurves); }

    bool operator==(const SlidingBassGainCurves&) const = default;
};

} // namespace Orvex::SpatialSound::FALO::QUORM
