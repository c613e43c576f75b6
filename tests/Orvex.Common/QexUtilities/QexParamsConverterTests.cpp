/*
 * Checks how the driver's tuning, a JSON text, becomes the init-time and run-time records. Each
 * test builds a tuning from small text helpers, puts it on the running driver and reads it back
 * through the gateway, so the active profile and the default endpoint take part in the result. Two
 * kinds of damage are kept apart: a broken block loses only what could not be read, while a broken
 * member or version empties both records. In either case the log has to give the reason.
 */
#include "GatewayFixture.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"
#include "Orvex.Common/QexUtilities/QexParamsConverter.h"

namespace Orvex::Common::QexUtilities {
namespace {

using testing::ElementsAre;

// Kept without brackets so that another first value can be put in front: [-7,1,...,19] has twenty
// entries, with -7 at index 0 and 1 at index 1.
const std::string NINETEEN = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19";
const std::string TWENTY = "[" + NINETEEN + ",20]";

// Both virtualizer flags are written every time, because a tuning without them is rejected as a
// whole. The members are raw JSON text, joined with a comma only if there are any, and doubled
// braces are how Format writes a single one.
std::string Tuning(std::string_view members, std::string_view version = "3.2.9", int surround = 0, int height = 0) {
    return Format(R"({{"version": "{}", "params": {{"output-mode-partial-surround-virtualizer-enable": {},
                      "output-mode-partial-height-virtualizer-enable": {}{}{}}}}})",
                  version, surround, height, members.empty() ? "" : ",", members);
}

std::string Regulator(std::string_view isolated) {
    return Format(R"("regulator-tuning": {{"threshold_high": {}, "threshold_low": [-7,{}], "isolated_band": {}}})",
                  TWENTY, NINETEEN, isolated);
}

class QexParamsConverterTest : public GatewayFixture {
protected:
    void SetUp() override {
        BootWith(R"({"qex": {"profile": 0}, "defaultEndpoint": "speakers",
                     "endpoints": [{"id": "speakers"}, {"id": "headphones", "formFactor": "Headphones"}]})");
        Gateway = Started();
    }

    // The log is cleared before the reading, so what a test counts afterwards comes from this
    // tuning alone.
    JuvParameters Read(const std::string& tuning) const {
        ChangeDriver([&](auto& driver) { driver.Tuning = tuning; });
        Captured().Clear();
        return Gateway->JuvParameters();
    }

    // Throws if the tuning gave no run-time record, so use it only for tunings that can be read.
    FALO::RunTimeParams RunTime(const std::string& tuning) const { return Read(tuning).RunTime.value(); }

    std::shared_ptr<IQexRpcGateway> Gateway;
};

TEST_F(QexParamsConverterTest, ReadsMembersUnderTheTuningsNames) {
    // Unknown members are skipped, and the malformed "init-info" does no harm because version
    // 3.2.9 yields no init-time record. The channel count is not copied: the tuning says 8 and the
    // record 2.
    const auto tuning = Tuning(R"("dialog-enhancer-amount": 5, "de_ducking": 6, "pregain": -7, "unknown": {},
        "regulator-speaker-dist-enable": 0, "volume_leveler_drc_enable": 1, "mi-dialog-enhancer-steering-enable": 1,
        "channel_count": 8, "virtual_bass_src_freqs": {"low_freq": 35, "high_freq": 160}, "init-info": 3)");
    FALO::RunTimeParams expected{.OutputMode = FALO::OutputMode::JUV_OUTPUT_MODE_PROCESS_2,
                                 .PreGain = -7,
                                 .Mi2DialogEnhancerSteeringEnable = true,
                                 .DeAmount = 5,
                                 .RegulatorSpeakerDistortionEnable = false,
                                 .ChannelCount = 2,
                                 .VolumeLevelerDRCEnable = true,
                                 .VirtualBassSrcFreqs = FALO::VirtualBassFreqs{.LowFreq = 35, .HighFreq = 160}};
    EXPECT_EQ(Read(tuning), (JuvParameters{std::nullopt, expected}));

    Gateway->SetActiveProfile(ProfileType::Dynamic);
    // The tuning is the same as before, so it is the Dynamic profile that switches the steering
    // off.
    expected.Mi2DialogEnhancerSteeringEnable = false;
    EXPECT_EQ(RunTime(tuning), expected);

    EXPECT_EQ(Read(Tuning(R"("init-info": {"mi_process_disable": true})", "4.0.0.1")).InitTime,
              FALO::InitTimeParams{.MiProcessDisable = true});
}

TEST_F(QexParamsConverterTest, ChoosesTheOutputModeAndItsMatrix) {
    // Only a surround value of exactly 1 turns the virtualizer on, so 2 leaves mode 1 even with
    // height set. Speakers get a matrix of 12 coefficients for surround alone and 16 with height,
    // while headphones have one only if the tuning brings it. A matrix that cannot be read falls
    // back to the built-in one, as in the rows with "x" and with 3.
    const struct {
        const char *Endpoint, *Members;
        int Surround, Height, Mode;
        std::size_t Coefficients;
    } cases[]{
        {"speakers", "", 2, 1, 1, 0},
        {"speakers", "", 1, 0, 10, 12},
        {"speakers", "", 1, 1, 11, 16},
        {"headphones", "", 1, 0, 8, 0},
        {"headphones", "", 1, 1, 9, 0},
        {"headphones", R"("output-mode": {"mix_matrix": [1, 2, 3, 4]})", 1, 1, 9, 4},
        {"speakers", R"("output-mode": {"mix_matrix": []})", 0, 0, 1, 0},
        {"speakers", R"("output-mode": {"mix_matrix": [1, "x"]})", 1, 0, 10, 12},
        {"speakers", R"("output-mode": 3)", 1, 0, 10, 12},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{} {} {} {}", row.Endpoint, row.Surround, row.Height, row.Members));
        ChangeMachine([&](auto& machine) { machine.DefaultEndpointId = row.Endpoint; });
        const auto record = RunTime(Tuning(row.Members, "3.2.0", row.Surround, row.Height));
        EXPECT_EQ(record.OutputMode, FALO::OutputMode{row.Mode});
        // A missing matrix and an empty one both count as 0 here.
        EXPECT_EQ(record.MixMatrix ? record.MixMatrix->Coefficients.size() : 0, row.Coefficients);
    }
}

TEST_F(QexParamsConverterTest, SpreadsCompactBlocksOverTheBands) {
    const auto record = RunTime(Tuning(Format(R"("audio-optimizer-bands": {{"gain_r": {0}, "gain_l": [5,{1}]}},
        "graphic-equalizer-bands": {0}, "ieq-bands-set": [{0}], {2})",
                                              TWENTY, NINETEEN, Regulator(TWENTY))));

    const auto& channels = record.AudioOptimizerConfig.value().ChannelConfigs;
    ASSERT_EQ(channels.size(), 10);
    EXPECT_EQ(channels[0]->Gains.front(), 5);
    EXPECT_EQ(channels[1]->Gains.back(), 20);
    // Ten channels come out although the block names two. The left gains go to channel 0, the
    // right ones to channel 1, and a channel without gains gets twenty zeros.
    EXPECT_EQ(channels[9]->Gains, std::vector<std::int32_t>(20));

    const auto& bands = record.IeqConfig.value().Bands;
    EXPECT_EQ(bands, record.GraphicEqualizerConfig.value().Bands);
    EXPECT_EQ(bands.at(19), (FALO::BandConfiguration{{}, 19688, 20}));
    // The regulator's low thresholds start with -7 and its high ones with 1, so band 0 holds -7
    // and 1. Band 1 holds 1 and 2. A flag of 1 marks an isolated band and a flag of 2 does not.
    EXPECT_EQ(record.RegulatorTuning.value().Bands.at(0), (FALO::RegulatorBandConfiguration{{}, 47, -7, 1, true}));
    EXPECT_EQ(record.RegulatorTuning.value().Bands.at(1), (FALO::RegulatorBandConfiguration{{}, 141, 1, 2, false}));
}

TEST_F(QexParamsConverterTest, KeepsWhatItCouldReadOfABrokenBlock) {
    // Version 3.3.0 requires "init-info", so it is present though empty. The list for
    // "ieq-bands-set" is flat here and one entry short: its 19 bands are kept and the wrong number
    // is logged. The "ieq-amount" at the end shows that reading goes on after the broken blocks.
    const auto record = RunTime(Tuning(Format(R"("init-info": {{}}, "audio-optimizer-bands": null,
        "process-optimizer-bands": {{"ch_00": {0}, "gain_r": {0}}}, "ieq-bands-set": [{1}],
        "graphic-equalizer-bands": {{}}, "ieq-amount": 3)",
                                              TWENTY, NINETEEN),
                                       "3.3.0"));
    EXPECT_FALSE(record.AudioOptimizerConfig);
    EXPECT_EQ(record.ProcessOptimizerConfig.value().ChannelConfigs.size(), 1);
    EXPECT_EQ(record.IeqConfig.value().Bands.size(), 19);
    EXPECT_FALSE(record.GraphicEqualizerConfig);
    EXPECT_EQ(record.IeqAmount, 3);
    EXPECT_EQ(Logged("Parsing audio optimizer configuration got from RPC failed"), 2);
    EXPECT_EQ(Logged("Incorrect GEQ bands number, expected 20, got 19"), 1);
    EXPECT_EQ(Logged("Incorrect token type, expected StartArray, got StartObject"), 1);
}

TEST_F(QexParamsConverterTest, ABrokenTuningGivesNoRecordsAndSaysWhy) {
    // Several rows sit just past a limit: 65536 is one more than 16 bits hold, 3000000000 exceeds
    // the signed 32-bit maximum of 2147483647, and "3.2" lacks a third part. The 100,000 open
    // brackets check that deep nesting ends in an ordinary failure and not in an exhausted stack.
    const std::pair<std::string, const char*> cases[]{
        {"", "RPC Exception"},
        {"null", "Expected an object"},
        {std::string(100'000, '['), "RPC Exception"},
        {R"({"version": "3.2.0"})", "'params' not found"},
        {R"({"version": "3.2.0", "params": {}})", "'output-mode-partial-height-virtualizer-enable' not found"},
        {Tuning("", "3.2"), "not a tuning version"},
        {Tuning("", "3.65536.0"), "not a number in range"},
        {Tuning("", "3.3.0"), "'init-info' not found"},
        {Tuning(R"("ieq-enable": true)"), "Integer number expected"},
        {Tuning(R"("ieq-enable": null)"), "Integer number expected"},
        {Tuning(R"("ieq-enable": 2)"), "0 or 1 expected"},
        {Tuning(R"("ieq-amount": 3000000000)"), "Expected an integer"},
        {Tuning(R"("audio-optimizer-bands": {})", "2.9.0"), "Unsupported tuning version 2.9.0"},
        {Tuning(Regulator("[" + NINETEEN + "]")), "High thresholds count 20, low thresholds 20, isolated band flags "
                                                  "19, while all should match JUV bands count: 20"},
        {Tuning(R"("output-mode": {"mix_matrix": [1, 2, 3, 4]})", "3.2.0", 1),
         "Mix matrix coefficient count 4 invalid"},
    };
    for (const auto& [tuning, reason] : cases) {
        // Cut to 300 characters, or the row of brackets would flood the output of a failed test.
        SCOPED_TRACE(tuning.substr(0, 300));
        EXPECT_EQ(Read(tuning), JuvParameters());
        EXPECT_EQ(Logged(reason), 1);
        EXPECT_EQ(Logged("RPC failure while getting content or device processing params"), 1);
    }
}

TEST_F(QexParamsConverterTest, DeviceProcessingOverridesOnlyItsOwnFields) {
    const auto record =
        QexParamsConverter(*Gateway)
            .ReadQexProcessingParams(
                Tuning(R"("postgain": 1, "system-gain": 2, "pregain": 3, "audio-optimizer-enable": 1)"),
                R"({"version": "3.2.0", "params": {"postgain": 10, "pregain": 30, "audio-optimizer-enable": 0}})")
            .RunTime.value();
    EXPECT_THAT((std::array{record.PostGain, record.SystemGain, record.PreGain}), ElementsAre(10, 2, 3));
    EXPECT_EQ(record.AudioOptimizerEnable, false);
}

TEST_F(QexParamsConverterTest, TheExampleMachinesHaveTuningsThatCanBeWritten) {
    for (const auto* name : {"laptop", "gaming-pc"}) {
        // Only the tuning is taken from the example. The profile and the endpoints remain those of
        // this fixture.
        const auto parameters =
            Read(Host::MachineDescription::Parse(Testing::ExampleMachine(name)).Qex->Tuning.value());
        EXPECT_NO_THROW(parameters.RunTime.value().ToImage()) << name;
        EXPECT_EQ(Logged("Error "), 0) << name;
    }
}

} // namespace
} // namespace Orvex::Common::QexUtilities
