/*
 * Holds the blocks that `RunTimeParams` carries as optional members, together with the smaller
 * pieces they are built from. Each struct passes itself to `BaseByteWritable`, which casts `this`
 * back to that type and writes, reads, checks and hashes it by way of its `Layout`. A member added
 * here joins the defaulted comparison at once, but the image, the JSON form and the hash follow
 * the `Layout`, which has to be extended separately.
 */
#pragma once

#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvex::SpatialSound::FALO {

struct BandConfiguration : BaseByteWritable<BandConfiguration> {
    std::int32_t CenterFrequency = 0;
    std::int32_t Gain = 0;

    bool operator==(const BandConfiguration&) const = default;
};

// `WriteNonNullable` gives an int32 four bytes and a bool one, so a band written field by field
// takes 13 bytes, with no padding.
struct RegulatorBandConfiguration : BaseByteWritable<RegulatorBandConfiguration> {
    std::int32_t CenterFrequency = 0;
    std::int32_t LowThreshold = 0;
    std::int32_t HighThreshold = 0;
    bool IsIsolated = false;

    bool operator==(const RegulatorBandConfiguration&) const = default;
};

/// One channel of an optimizer: a gain for each of the optimizer's bands.
struct ChannelConfiguration : BaseByteWritable<ChannelConfiguration> {
    std::vector<std::int32_t> Gains;

    bool operator==(const ChannelConfiguration&) const = default;
};

/// Input channel by input channel, the gain to every output channel; 16384 is a gain of 1.
struct MixMatrix : BaseByteWritable<MixMatrix> {
    static constexpr std::int32_t MAX_COEFFICIENT_COUNT = 120;

    // With two output channels, the gain from input 3 to output 1 is at index 3 * 2 + 1 = 7,
    // counting from 0; a value of 8192 halves the signal.
    std::vector<std::int32_t> Coefficients;

    std::uint32_t CoefficientCount() const { return CountOf(Coefficients); }

    bool operator==(const MixMatrix&) const = default;
};

/// The image holds no count of channels: the renderer has to know it.
struct ProcessOptimizerConfig : BaseByteWritable<ProcessOptimizerConfig> {
    std::vector<std::int32_t> CenterFrequencies;
    std::vector<std::optional<ChannelConfiguration>> ChannelConfigs;

    std::uint32_t BandCount() const { return CountOf(CenterFrequencies); }

    bool operator==(const ProcessOptimizerConfig&) const = default;
};

/// Has exactly ten channels, of which any may be absent.
struct AudioOptimizerConfig : BaseByteWritable<AudioOptimizerConfig> {
    std::vector<std::int32_t> CenterFrequencies;
    // An absent channel keeps its place in the list: `WriteImage` turns it into a single zero
    // byte, so the channels after it are not renumbered.
    std::vector<std::optional<ChannelConfiguration>> ChannelConfigs;

    std::uint32_t BandCount() const { return CountOf(CenterFrequencies); }

    bool operator==(const AudioOptimizerConfig&) const = default;
};

/// The target curve of the intelligent equalizer.
struct IeqConfig : BaseByteWritable<IeqConfig> {
    std::vector<BandConfiguration> Bands;

    std::uint32_t BandCount() const { return CountOf(Bands); }

    bool operator==(const IeqConfig&) const = default;
};

struct GraphicEqualizerConfig : BaseByteWritable<GraphicEqualizerConfig> {
    std::vector<BandConfiguration> Bands;

    std::uint32_t BandCount() const { return CountOf(Bands); }

    bool operator==(const GraphicEqualizerConfig&) const = default;
};

struct RegulatorTuning : BaseByteWritable<RegulatorTuning> {
    std::vector<RegulatorBandConfiguration> Bands;

    std::uint32_t BandCount() const { return CountOf(Bands); }

    bool operator==(const RegulatorTuning&) const = default;
};

// Serves two members of `RunTimeParams`, so a change to its fields alters the image in both
// places.
struct VirtualBassFreqs : BaseByteWritable<VirtualBassFreqs> {
    std::uint32_t LowFreq = 0;
    std::uint32_t HighFreq = 0;

    bool operator==(const VirtualBassFreqs&) const = default;
};

struct VirtualBassSubgains : BaseByteWritable<VirtualBassSubgains> {
    // Limits the number of entries, not their values.
    static constexpr std::int32_t MAX_SUBGAIN_COUNT = 3;

    std::vector<std::int32_t> SubGains;

    std::uint32_t Size() const { return CountOf(SubGains); }

    bool operator==(const VirtualBassSubgains&) const = default;
};

struct AdvancedSpeakerVirtualizerRenderingConfig : BaseByteWritable<AdvancedSpeakerVirtualizerRenderingConfig> {
    std::int32_t SteererSourceDistance = 0;
    std::int32_t FarScale = 0;
    std::int32_t MidScale = 0;
    std::int32_t NearScale = 0;
    // An int32 despite its name, so it is written as four bytes; as a bool it would take one and
    // shift whatever follows.
    std::int32_t BNearIsAnechoic = 0;
    std::int32_t LrRenderMode = 0;
    std::int32_t CenterRenderMode = 0;
    std::int32_t RemainingRenderMode = 0;

    bool operator==(const AdvancedSpeakerVirtualizerRenderingConfig&) const = default;
};

/// The distance between the speakers of each pair, in millimetres.
struct DynamicSpeakerOptimizationSpeakerInterval : BaseByteWritable<DynamicSpeakerOptimizationSpeakerInterval> {
    // The pair limits concern the length of the list, the interval limits each entry in it.
    static constexpr std::int32_t MIN_SPEAKER_PAIRS = 1;
    static constexpr std::int32_t MAX_SPEAKER_PAIRS = 2;
    static constexpr std::int32_t MIN_SPEAKER_INTERVAL = 50;
    static constexpr std::int32_t MAX_SPEAKER_INTERVAL = 1000;

    std::vector<std::int32_t> SpeakerIntervals;

    std::uint32_t Size() const { return CountOf(SpeakerIntervals); }

    bool operator==(const DynamicSpeakerOptimizationSpeakerInterval&) const = default;
};

} // namespace Orvex::SpatialSound::FALO
