#include "base/Json.h"
#include "parameter-records/FALO/Constants.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/RunTimeParams.h"
#include "parameter-records/FALO/RealTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"
#include "parameter-records/OptionalBinaryWriter.h"
#include "support/FailureOf.h"

#include <gmock/gmock.h>

namespace Orvex::SpatialSound {
namespace {

using namespace FALO;
using Testing::FailureOf;
using testing::HasSubstr;

const std::string INVALID = "ArgumentException: ";
const std::string OUT_OF_RANGE = "ArgumentOutOfRangeException: ";

enum class Checked { OnWriting, OnReadingToo };

std::vector<std::int32_t> Values(std::size_t count) {
    return std::vector<std::int32_t>(count, 100);
}

/// The failure of writing a block as a nested one, and of reading it from JSON.
template <class Block>
std::pair<std::string, std::string> FailuresOf(const Block& block) {
    Bytes image;
    return {FailureOf([&] { OptionalBinaryWriter(image).Write(std::optional(block)); }),
            FailureOf([&] { DeserializeJson<Block>(SerializeJson(block)); })};
}

template <class Block>
void ExpectLimit(Checked moment, const Block& lastGood, const Block& firstBad, const std::string& failure) {
    SCOPED_TRACE(failure);
    EXPECT_EQ(FailuresOf(lastGood), std::pair(std::string(), std::string()));
    EXPECT_EQ(FailuresOf(firstBad), std::pair(failure, moment == Checked::OnReadingToo ? failure : ""));
}

/// For a block whose first member is the list.
template <class Block>
void ExpectLengths(Checked moment, std::size_t good, std::size_t bad, const std::string& failure) {
    ExpectLimit(moment, Block{{}, Values(good)}, Block{{}, Values(bad)}, failure);
}

using enum Checked;

TEST(RecordLimits, OfTheRunTimeRecord) {
    const auto mixed = [](std::size_t coefficients, std::optional<std::int32_t> channels) {
        return RunTimeParams{.OutputMode = OutputMode::JUV_OUTPUT_MODE_PROCESS_5_1_SPEAKER,
                             .MixMatrix = MixMatrix{.Coefficients = Values(coefficients)},
                             .ChannelCount = channels};
    };
    ExpectLimit(OnWriting, mixed(12, 2), mixed(13, 2),
                INVALID + "Mix matrix coefficient count 13 invalid for output mode JUV_OUTPUT_MODE_PROCESS_5_1_SPEAKER "
                          "and output channel count 2.");
    ExpectLimit(OnWriting, RunTimeParams{.MixMatrix = MixMatrix()}, mixed(0, std::nullopt),
                INVALID + "Channel count must be specified if a mix matrix is specified");
    ExpectLimit<RunTimeParams>(OnWriting, {.ChannelCount = 10}, {.ChannelCount = 11},
                               INVALID + "The channel count of 11 is greater than the max value of 10");
    ExpectLimit<RunTimeParams>(OnWriting, {.DynamicSpeakerOptimizationAmount = 0},
                               {.DynamicSpeakerOptimizationAmount = -1},
                               OUT_OF_RANGE + "DynamicSpeakerOptimizationAmount must be in range [0, 8], but got -1");

    // Six times this channel count is zero in 32 bits.
    EXPECT_THAT(FailureOf([&] { mixed(0, INT32_MIN).Validate(); }), HasSubstr("count 0 invalid"));
}

TEST(RecordLimits, AMixMatrixHasAGainForEveryProcessedChannelToEveryOutput) {
    const std::pair<std::int32_t, std::uint32_t> channelsByMode[]{
        {0, 1},  {1, 2},  {2, 2},  {3, 6},  {4, 6},  {5, 8},   {6, 8},  {7, 10}, {8, 2},         {9, 2},
        {10, 6}, {11, 8}, {12, 2}, {13, 2}, {14, 2}, {15, 12}, {16, 2}, {-1, 2}, {INT32_MIN, 2},
    };
    for (const auto& [mode, channels] : channelsByMode) {
        EXPECT_EQ(Constants::JuvVrGetProcessChannels(mode), channels) << mode;
    }

    const auto mixed = [](std::int32_t mode, std::size_t coefficients, std::int32_t channels) {
        return RunTimeParams{.OutputMode = OutputMode{mode},
                             .MixMatrix = MixMatrix{.Coefficients = Values(coefficients)},
                             .ChannelCount = channels};
    };
    // Seven-one-four to ten outputs is the largest matrix that the block itself still takes.
    EXPECT_EQ(mixed(15, 120, 10).ToImage().size(), 5U + 1 + 4 + 120 * 4 + 5 + 65);
    ExpectLimit(OnWriting, mixed(14, 4, 2), mixed(14, 5, 2),
                INVALID + "Mix matrix coefficient count 5 invalid for output mode 14 and output channel count 2.");
}

TEST(RecordLimits, OfTheRendererBlocks) {
    ExpectLengths<MixMatrix>(OnWriting, 120, 121,
                             OUT_OF_RANGE + "Mix matrix must not contain more than 120 coefficients.");
    ExpectLengths<VirtualBassSubgains>(OnReadingToo, 3, 4,
                                       INVALID + "Virtual Bass Subgains can have at most 3, received 4 ");

    using Interval = DynamicSpeakerOptimizationSpeakerInterval;
    const auto pairs =
        INVALID + "Dynamic Speaker Optimization Speaker Interval must have between 1 and 2 speaker pairs, ";
    const auto distance = OUT_OF_RANGE + "Speaker interval values must be between 50 and 1000 millimeters, ";
    ExpectLengths<Interval>(OnReadingToo, 1, 0, pairs + "received 0");
    ExpectLengths<Interval>(OnReadingToo, 2, 3, pairs + "received 3");
    ExpectLimit<Interval>(OnReadingToo, {{}, {50}}, {{}, {49}}, distance + "received 49");
    ExpectLimit<Interval>(OnReadingToo, {{}, {1000}}, {{}, {1001}}, distance + "received 1001");

    const auto eyes = OUT_OF_RANGE + "Eyes coordinates must not contain ";
    ExpectLengths<EyesCoordinates>(OnReadingToo, 6, 7, eyes + "more than 6 coordinates.");
    ExpectLimit<EyesCoordinates>(OnReadingToo, {}, {{}, {5, -1000}}, eyes + "values less than -999.");
    ExpectLimit<EyesCoordinates>(OnReadingToo, {}, {{}, {1000, -1000}}, eyes + "values more than 999.");
}

TEST(RecordLimits, OfTheOptimizers) {
    const auto channels = [](std::size_t count, std::size_t gains) {
        std::vector<std::optional<ChannelConfiguration>> configs(count);
        configs.back() = {.Gains = Values(gains)};
        return configs;
    };
    const std::string mismatch = " optimizer must match the band count the overall config was constructed with. "
                                 "Overall config count: 3, supplied new config count: 2.";
    ExpectLimit<ProcessOptimizerConfig>(OnReadingToo, {{}, Values(3), channels(2, 3)}, {{}, Values(3), channels(2, 2)},
                                        INVALID + "Channel config band count for the process" + mismatch);

    const AudioOptimizerConfig good{{}, Values(3), channels(10, 3)};
    ExpectLimit(OnReadingToo, good, {{}, Values(3), channels(10, 2)},
                INVALID + "Channel config band count for the audio" + mismatch);
    ExpectLimit(OnReadingToo, good, {{}, Values(3), channels(9, 2)},
                INVALID + "AudioOptimizerConfig requires that there are channel configurations for the number of "
                          "processing channels in the corresponding JUV version, which is 10 (found 9).");
}

TEST(RecordLimits, OfTheHeadphoneTunings) {
    const auto tuning = OUT_OF_RANGE + "Serialized headphone tuning must not exceed ";
    ExpectLengths<HeadphoneTuning>(OnWriting, 32768, 32769, tuning + "32768 coefficients.");
    ExpectLengths<VirtualizerParameters>(OnWriting, 32768, 32769, tuning + "32768 coefficients.");
    ExpectLimit<HeadphoneTuningV3>(OnWriting, {{}, std::string(65536, 'A')}, {{}, std::string(65537, 'A')},
                                   tuning + "65536 coefficients.");

    const auto version = OUT_OF_RANGE + "Carrow version number must not exceed 20 coefficients.";
    const std::string longest(20, '1');
    ExpectLimit<VirtualizerParameters>(OnWriting, {{}, {}, longest}, {{}, {}, longest + "1"}, version);
    ExpectLimit<HeadphoneTuningV3>(OnWriting, {{}, "", longest}, {{}, "", longest + "1"}, version);
}

TEST(RecordLimits, OfTheLowLatencyRecords) {
    using namespace QUORM;
    ExpectLimit<QUORM::InitTimeParams>(OnWriting, {.MaxNumChannels = 8}, {.MaxNumChannels = UINT32_MAX},
                                       OUT_OF_RANGE + "MaxNumChannels must not be greater than 8.");
    const std::string eight =
        " for the number of processing channels in the corresponding JUV-QUORM version, which is 8 (found 0).";
    ExpectLimit<ChannelGains>(OnReadingToo, {.Gains = decltype(ChannelGains::Gains)(8)}, {},
                              INVALID + "ChannelGains requires that there are gains" + eight);
    ExpectLimit<ChannelMutes>(OnReadingToo, {.Mutes = decltype(ChannelMutes::Mutes)(8)}, {},
                              INVALID + "ChannelMutes requires that there are entries" + eight);
    ExpectLimit<FilterConfig>(OnWriting, {.Text = std::string(3066, 'a')}, {.Text = std::string(3067, 'a')},
                              INVALID +
                                  "FilterConfig requires that coefficient size does not exceed 3066 (found 3067).");
    ExpectLengths<AudioOptimizerGains>(OnReadingToo, 160, 161,
                                       INVALID + "AudioOptimizerGains cannot store more than 160 (found 161).");
    ExpectLengths<RegulatorIsolatedBands>(OnReadingToo, 160, 170,
                                          INVALID + "RegulatorIsolatedBands cannot store more than 160 (found 170).");
    ExpectLengths<RegulatorIsolatedBands>(
        OnReadingToo, 20, 10, INVALID + "RegulatorIsolatedBands must be provided in groups of 20 (found 10).");
    ExpectLengths<RegulatorStressAmount>(OnReadingToo, 8, 9,
                                         INVALID + "RegulatorStressAmount cannot store more than 8 (found 9).");
    ExpectLengths<SlidingBassLevels>(OnReadingToo, 8, 9,
                                     INVALID + "SlidingBassLevels cannot store more than 8 (found 9).");
    ExpectLengths<SlidingBassGainCurves>(OnReadingToo, 40, 41,
                                         INVALID + "SlidingBassGainCurves cannot store more than 40 (found 41).");

    using Groups = std::vector<JuvQuormMbCompressorTuning>;
    ExpectLimit<MbCompressorTuning>(OnReadingToo, {{}, Groups(4)}, {{}, Groups(5)},
                                    INVALID + "MbCompressorTuning cannot store more than 4 (found 5).");

    const RegulatorThresholds full{{}, Values(160), Values(160)};
    ExpectLimit(OnReadingToo, full, {{}, Values(20), Values(19)},
                INVALID + "Low Thresholds and High Thresholds must have the same size (found 20 and 19).");
    ExpectLimit(OnReadingToo, full, {{}, Values(180), Values(180)},
                INVALID + "RegulatorThresholds cannot store more than 160 (found 180).");
}

TEST(RecordLimits, ARecordFailsBeforeItsFirstByteAndABlockAfterItsPresenceByte) {
    Bytes image;
    OptionalBinaryWriter writer(image);
    const RunTimeParams record{.DynamicSpeakerOptimizationSpeakerInterval =
                                   DynamicSpeakerOptimizationSpeakerInterval()};
    EXPECT_THROW(record.Serialize(writer), ArgumentException);
    EXPECT_THROW(QUORM::InitTimeParams{.MaxNumChannels = 9}.Serialize(writer), ArgumentOutOfRangeException);
    EXPECT_EQ(image, Bytes());

    EXPECT_THROW(QUORM::RunTimeParams{.ChannelGains = QUORM::ChannelGains()}.Serialize(writer), ArgumentException);
    EXPECT_EQ(image, (Bytes{0, 0, 1}));
}

TEST(RecordJson, RefusesWhatDoesNotFitAndNamesTheMember) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"pregain": 2147483648})", "'pregain'"},
        {R"({"output_mode": 4294967296})", "'output_mode'"},
        {R"({"virtual_bass_src_freqs": {"low_freq": -1, "high_freq": 1}})", "'virtual_bass_src_freqs.low_freq'"},
        {R"({"mix_matrix": {}})", "'coefficients'"},
        {R"({"mix_matrix": {"coefficients": null}})", "'coefficients'"},
        {R"({"ieq_bands": {"bands": [{"gain": 1}]}})", "'center_frequency'"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { DeserializeJson<RunTimeParams>(each.first); }),
                    testing::AllOf(testing::StartsWith("JsonSerializationException"), HasSubstr(each.second)));
    }
}

TEST(RecordJson, UnknownMembersAreRefusedOnlyOnRequest) {
    constexpr auto JSON = R"({"mix_matrix": {"coefficients": [], "rows": 1}})";
    EXPECT_TRUE(DeserializeJson<RunTimeParams>(JSON).MixMatrix);
    EXPECT_THAT(FailureOf([&] { DeserializeJson<RunTimeParams>(JSON, {.RefuseUnknownMembers = true}); }),
                HasSubstr("'rows'"));
}

} // namespace

} // namespace Orvex::SpatialSound
