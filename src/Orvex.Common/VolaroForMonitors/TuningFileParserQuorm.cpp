/*
 * Turns a <tuning-quorm> section into its run-time and init-time records. The main loop picks out
 * the blocks by name and leaves all other elements to the table of plain values. Band data that
 * comes per channel is flattened into one list, while the compressor's band groups are checked for
 * order and length one at a time. The block readers move the same cursor as the main loop, which
 * continues from wherever they stop, even if that is in the middle of a block.
 */
#include "Orvex.Common/VolaroForMonitors/ElementTable.h"
#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"
#include "base/Text.h"

namespace Orvex::Common::VolaroForMonitors {
namespace {

using namespace FALO::QUORM;
using namespace ValueForms;

// RunTimeParams is the QUORM type here, not the FALO one that the tuning-cp tables fill. Shared
// element names such as "postgain" therefore need a row in both places, and the field spelling can
// differ: Postgain here, PostGain there.
constexpr ValueElement<RunTimeParams> RUN_TIME_ELEMENTS[]{
    {"system-gain", Into<&RunTimeParams::SystemGain>},
    {"postgain", Into<&RunTimeParams::Postgain>},
    {"audio-optimizer-enable", Into<&RunTimeParams::AudioOptimizerEnable>},
    {"regulator-independent-enable", Into<&RunTimeParams::RegulatorIndependentEnable>},
    {"regulator-timbre-preservation", Into<&RunTimeParams::RegulatorTimbrePreservation>},
    {"regulator-distortion-slope", Into<&RunTimeParams::RegulatorDistortionSlope>},
    {"regulator-speaker-dist-enable", Into<&RunTimeParams::RegulatorSpeakerDistortionEnable>},
    {"peak-level", Into<&RunTimeParams::PeakLevel>},
    {"mb-compressor-enable", Into<&RunTimeParams::MbCompressorEnable>},
    {"mb-compressor-channel-deviation", Into<&RunTimeParams::CompressorChannelDeviation>},
    {"mb-compressor-agc-enable", Into<&RunTimeParams::MbCompressorAgcEnable>},
    {"mb-compressor-target-power-level", Into<&RunTimeParams::TargetPowerLevel>},
    {"mb-compressor-slow-gain-enable", Into<&RunTimeParams::MbCompressorSlowGainEnable>},
    {"mb-compressor-band0-slow-gain-mix-level", Into<&RunTimeParams::MbCompressorBgroup0SlowGainMixLevel>},
    {"sliding-bass-enable", Into<&RunTimeParams::SlidingBassEnable>},
    {"sliding-bass-band-boundary", Into<&RunTimeParams::SlidingBassBandBoundary>},
    {"sliding-bass-attack-time", Into<&RunTimeParams::SlidingBassAttackTime>},
    {"sliding-bass-release-time", Into<&RunTimeParams::SlidingBassReleaseTime>},
    {"noise-gate-enable", Into<&RunTimeParams::NoiseGateEnable>},
    {"noise-gate-threshold", Into<&RunTimeParams::NoiseGateThreshold>},
    {"sliding-bass-max-level", IntoBlock<&RunTimeParams::SlidingBassMaxLevels, &SlidingBassLevels::BassLevels>},
    {"sliding-bass-min-level", IntoBlock<&RunTimeParams::SlidingBassMinLevels, &SlidingBassLevels::BassLevels>},
    {"regulator-stress-amount",
     IntoBlock<&RunTimeParams::RegulatorStressAmount, &RegulatorStressAmount::StressAmounts>},
};

constexpr ValueElement<InitTimeParams> INIT_TIME_ELEMENTS[]{
    {"max_num_channels", Into<&InitTimeParams::MaxNumChannels>},
    {"max_num_operations", Into<&InitTimeParams::MaxNumOperations>},
};

/// Adds the band group that the reader stands on. One without a number is left out.
void ReadBandGroup(const XmlReader& reader, std::int32_t expectedNumber, MbCompressorTuning& tuning) {
    const auto name = reader.Name();
    // The caller passes on whatever it finds between the groups, so a foreign element in the block
    // is an error and is not skipped.
    if (!name.starts_with(TuningFileParser::BandGroupPrefix)) {
        throw InvalidDataException("Element does not start with 'band_group_'");
    }
    // The digits after the prefix are the group's number. A suffix that is not an integer makes
    // the function return without adding anything, though the caller still counts the element.
    const auto number = ParseInteger<std::int32_t>(name.substr(TuningFileParser::BandGroupPrefix.size()));
    if (!number) {
        return;
    }
    // Numbers start at 0 and must follow the element's position: the third group has to be number
    // 2. After groups 0 and 1, a group 3 throws, and so does a second group 1.
    if (*number != expectedNumber) {
        throw InvalidDataException("Band groups in <mb-compressor-tuning> are not ordered by number");
    }
    const auto values = ParseIntArray(reader.GetAttribute("value"));
    // The six values have no names in the file and are told apart by position alone, so the length
    // is checked before any of them is used.
    if (values.size() != 6) {
        throw InvalidDataException(Format("<{}> in <mb-compressor-tuning> is not 6 elements long", name));
    }
    tuning.MbCompressorTunings.push_back({
        .BandBoundary = static_cast<std::uint32_t>(values[0]),
        .Threshold = values[1],
        .RecipRatio = values[2],
        .AlphaAttack = values[3],
        .AlphaRelease = values[4],
        .MakeupGain = values[5],
    });
}

} // namespace

// Here the blocks are tested before the table, the reverse of _readTuningCp. Elements at any depth
// come through this loop, except those that a block reader has already consumed.
TuningFile::TuningQuorm TuningFileParser::_readTuningQuorm(XmlReader& reader) const {
    RequireElement(reader, "tuning-quorm");
    TuningFile::TuningQuorm tuning;
    auto& record = tuning.RunTimeParams;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        const auto name = reader.Name();
        if (name == "init-info") {
            tuning.InitTimeParams = ReadValueRecord(reader, "init-info", INIT_TIME_ELEMENTS);
        } else if (name == "filter_coefficients") {
            record.FilterConfig = _readFilterCoefficients(reader);
        } else if (name == "audio-optimizer-bands") {
            record.AudioOptimizerGains = _readQuormAudioOptimizerBands(reader);
        } else if (name == "regulator-tuning") {
            // The record is passed along as well because this block fills two of its fields: the
            // thresholds are returned, and the isolated bands are written directly.
            record.RegulatorThresholds = _readQuormRegulatorTuning(reader, record);
        } else if (name == "mb-compressor-tuning") {
            record.MbCompressorTuning = _readMbCompressorTuning(reader);
        } else if (name == "sliding-bass-gain-curve") {
            record.SlidingBassGainCurves = _readSlidingBassGainCurves(reader);
        } else {
            // The result is ignored on purpose: an element that the table does not know is no
            // error.
            ReadValueElement(reader, RUN_TIME_ELEMENTS, record);
        }
    }
    return tuning;
}

AudioOptimizerGains TuningFileParser::_readQuormAudioOptimizerBands(XmlReader& reader) const {
    RequireElement(reader, "audio-optimizer-bands");
    return {.Gains = _readChannelConfigurationConcatenated(reader)};
}

SlidingBassGainCurves TuningFileParser::_readSlidingBassGainCurves(XmlReader& reader) const {
    RequireElement(reader, "sliding-bass-gain-curve");
    return {.GainCurves = _readChannelConfigurationConcatenated(reader)};
}

// Returns the two threshold lists and stores the isolated bands in the record as a side effect.
// Those are already in place if the length check at the end throws.
RegulatorThresholds TuningFileParser::_readQuormRegulatorTuning(XmlReader& reader, RunTimeParams& runTimeParams) const {
    RequireElement(reader, "regulator-tuning");
    RegulatorThresholds thresholds;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        const auto name = reader.Name();
        if (name == "threshold_high") {
            thresholds.HighThresholds = _readChannelConfigurationConcatenated(reader);
        } else if (name == "threshold_low") {
            thresholds.LowThresholds = _readChannelConfigurationConcatenated(reader);
        } else if (name == "isolated_band") {
            // The right side of an assignment is evaluated first, so a failed read leaves the
            // earlier isolated bands untouched. After a successful one, emplace starts a fresh
            // block, and a repeated element replaces the old list.
            runTimeParams.RegulatorIsolatedBands.emplace().IsolatedBands =
                _readChannelConfigurationConcatenated(reader);
        }
    }
    // Compares totals over all channels, not the length of each channel. Two channels of 20 values
    // give 40 on both sides. If neither list is present, both are empty and pass; if just one has
    // values, this throws.
    if (thresholds.HighThresholds.size() != thresholds.LowThresholds.size()) {
        throw InvalidDataException("Arrays in <regulator-tuning> are not of the same length");
    }
    return thresholds;
}

std::optional<FilterConfig> TuningFileParser::_readFilterCoefficients(XmlReader& reader) {
    RequireElement(reader, "filter_coefficients");
    FilterConfig filter;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        if (reader.Name() == "coefficient") {
            // Each coefficient overwrites the one before, so the last in the block decides the
            // result.
            filter.Text = reader.GetAttribute("value");
        }
    }
    return filter.Text == "" ? std::nullopt : std::optional(std::move(filter));
}

MbCompressorTuning TuningFileParser::_readMbCompressorTuning(XmlReader& reader) {
    // Stands for "no count seen yet". The running count is at least 1 when it is compared, so it
    // never equals -1, and without a <group_count> the loop reads all groups.
    constexpr std::int32_t NO_GROUP_COUNT = -1;
    RequireElement(reader, "mb-compressor-tuning");
    MbCompressorTuning tuning;
    std::int32_t total = NO_GROUP_COUNT;
    std::int32_t count = 0;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        if (reader.Name() == "group_count") {
            if (total != NO_GROUP_COUNT) {
                throw InvalidDataException("Multiple <group_count> elements in <mb-compressor-tuning>");
            }
            // The limit works only on groups that follow it. Those read before this element stay
            // in the result.
            total = ParseInt(reader.GetAttribute("value"));
        } else if (reader.Name() != "mb-compressor-tuning") {
            // The running count doubles as the number that the next group must carry. It goes up
            // for an unnumbered group too, so group 0, an unnumbered one and group 2 are accepted
            // and yield two entries.
            ReadBandGroup(reader, count, tuning);
            // Groups beyond the count are spare, and left to the section's reader, which passes them over.
            if (++count == total) {
                break;
            }
        }
    }
    return tuning;
}

// Joins the channels' gains in the order in which they were read: {1, 2} and {3, 4} become {1, 2,
// 3, 4}. The borders between channels are lost, so a user of the list must know how many values
// each channel has.
TuningFileParser::Integers TuningFileParser::_readChannelConfigurationConcatenated(XmlReader& reader) const {
    Integers values;
    for (const auto& channel : _readChannelConfiguration(reader)) {
        values.insert(values.end(), channel.Gains.begin(), channel.Gains.end());
    }
    return values;
}

} // namespace Orvex::Common::VolaroForMonitors
