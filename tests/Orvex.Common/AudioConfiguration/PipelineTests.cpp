/*
 * Runs stored profiles, driver tunings and endpoints through the configuration managers and checks
 * the parameter records that come out for headphones and speakers. Most tests start a simulated
 * machine, change one source such as the profile, the tuning or the test mode, and read the record
 * again through the fixture's helpers. The monitor adjustment is also tested on its own with a
 * hand-made record. Start comes first in the tests that use the machine, since the helpers fetch
 * their managers from the running services.
 */
#include "Orvex.Common/AudioConfiguration/Adjustments/HeadphoneTuningAdjustments.h"
#include "Orvex.Common/AudioConfiguration/Adjustments/ProfileAdjustments.h"
#include "Orvex.Common/AudioConfiguration/Managers/IGreskConfigurationManager.h"
#include "Orvex.Common/Phrtf/IPhrtfProvider.h"
#include "Orvex.Common/VolaroForMonitors/TuningFile/Tuning.h"
#include "ProfileFixture.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using enum FALO::OutputMode;
using enum FALO::StereoCPBypassMode;
using enum ProfileType;

// A fragment without outer braces, so that it can stand alone as driver JSON or follow an SKU. The
// pregain of 17 is the mark by which later tests recognise that the tuning was used.
constexpr auto TUNING = R"("tuning": {"version": "3.2.0", "params": {"pregain": 17,
    "output-mode-partial-height-virtualizer-enable": 1, "output-mode-partial-surround-virtualizer-enable": 1}})";

class PipelineTest : public ProfileFixture {
protected:
    // The helpers default to the endpoint "speakers"; a test on another rig has to pass its
    // endpoint's id.
    static FALO::InitTimeParams HeadphoneInit(const std::string& endpointId = "speakers") {
        return The<IFaloConfigurationManager>().GetInitTimeParameters(endpointId).Main.RawParams;
    }

    static FALO::RunTimeParams SpeakerRecord(std::string_view profile, const std::string& endpointId = "speakers") {
        return The<ITumiConfigurationManager>().GetRunTimeParameters(endpointId, Profile(profile)).Main.RawParams;
    }

    // Stores the settings first and then a configuration that refers to them with the given state.
    // Calling it again with another state replaces the configuration. A failed ASSERT leaves only
    // this helper, not the calling test.
    static void SavePersonalisedHrtf(Phrtf::PhrtfState state) {
        const auto settings = DeserializeJson<Phrtf::PhrtfSettings>(R"({"personalized_hrtf": {
            "phrtf_capture_metadata": {"uuid": "00000000-0000-0000-0000-000000000001", "name": "A", "phrtf_creation_date": "2030-01-01T00:00:00Z"},
            "virtualizer_parameters": {"carrow_coefficients": [4, 5], "carrow_coefficients_version": "1.2", "room_model": "small"}}})");
        Phrtf::PhrtfConfiguration configuration;
        configuration.PhrtfState = state;
        configuration.AssignNewSettingsFile(settings);
        ASSERT_TRUE(The<Phrtf::IPhrtfProvider>().SaveSettings(settings));
        ASSERT_TRUE(The<Phrtf::IPhrtfProvider>().SaveCurrentConfiguration(configuration));
    }
};

// The name becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
struct MachineCase {
    std::string Name;
    Rig Machine;
    std::string EndpointId = "speakers";
};

// Gives 19 machines: three special ones, and eight SKUs each without and with the tuning.
// "NoEndpoint" keeps the id "speakers" although no such endpoint exists, so the managers must also
// cope with an id they cannot find.
std::vector<MachineCase> EveryMachine() {
    std::vector<MachineCase> machines{{"NoDriver"},
                                      {"NoEndpoint", {.Qex = R"("version": "3.30900.0.0")", .Endpoints = ""}},
                                      {"Monitor", {.Endpoints = Rig::MONITOR}, "monitor"}};
    for (const auto* sku :
         {"OrvexVolaro", "OrvexVolaroSpeakerSystem", "OrvexVolaroSpeakerSystemForGaming", "OrvexVolaroSoundSystem",
          "OrvexVolaroForGaming", "OrvexAudio", "OrvexAudioPremium", "OrvexAudioSpeakerSystem"}) {
        machines.push_back({sku, {.Qex = Format(R"("sku": "{}")", sku)}});
        machines.push_back({Format("{}Tuned", sku), {.Qex = Format(R"("sku": "{}", {})", sku, TUNING)}});
    }
    return machines;
}

// Eight types with three positions for each of two switches give 72 profiles, where an empty
// optional means that the user has not chosen.
std::vector<ProfileParameters> EveryProfile() {
    constexpr std::optional<bool> POSITIONS[] = {std::nullopt, false, true};
    std::vector<ProfileParameters> profiles;
    for (const auto type : {Movie, Music, Game, Voice, Dynamic, Custom1, Custom2, Custom3}) {
        for (const auto virtualizer : POSITIONS) {
            for (const auto leveler : POSITIONS) {
                auto& profile = profiles.emplace_back(type);
                profile.IsSurroundVirtualizerEnabled = virtualizer;
                profile.IsVolumeLevelerEnabled = leveler;
                // The size already counts the new profile, so the values run 1, 2, 3, 0 and so on.
                // With nine profiles per type, each type meets all four.
                profile.IntelligentEqualizerType = static_cast<IntelligentEqualizerType>(profiles.size() % 4);
            }
        }
    }
    return profiles;
}

using EveryRecordTest = Table<PipelineTest, MachineCase>;
INSTANTIATE_TEST_SUITE_P(, EveryRecordTest, testing::ValuesIn(EveryMachine()), EveryRecordTest::NameOf);

// Asserts no particular values, only that a record can be built and serialised without an
// exception for each combination. It catches a preset or adjustment that leaves a record in a
// state the serialiser refuses.
TEST_P(EveryRecordTest, ValidatesAndSerialises) {
    Start(GetParam().Machine);
    for (auto* manager : std::initializer_list<IJuvConfigurationManager*>{&The<IFaloConfigurationManager>(),
                                                                          &The<ITumiConfigurationManager>()}) {
        // Called without a profile, before the test has passed one in, so the manager must find a
        // usable default by itself.
        EXPECT_NO_THROW(manager->GetRunTimeParameters(GetParam().EndpointId).Main.Serialize()) << "with nothing stored";
        for (const auto& profile : EveryProfile()) {
            const auto [initTime, runTime] = manager->GetParameters(GetParam().EndpointId, profile);
            EXPECT_NO_THROW(initTime.Main.Serialize());
            EXPECT_NO_THROW(runTime.Main.Serialize()) << SerializeJson(profile);
        }
    }
}

TEST_F(PipelineTest, TheProfilesSettingsCountOnlyForTheTypesThatHaveThem) {
    Start();
    constexpr auto SETTINGS =
        R"("IntelligentEqualizerType": "Warm", "IsSurroundVirtualizerEnabled": false, "IsVolumeLevelerEnabled": true)";
    // Each type gets the same three settings, so a difference between rows comes from the type
    // alone. Movie and Dynamic keep their virtualised mode although the switch is off; the leveler
    // counts for Game and Custom2, and the equalizer choice for Movie and Game.
    const struct {
        ProfileType Type;
        FALO::OutputMode Mode;
        bool IsLevelled;
        bool IsWarm;
    } cases[] = {
        {Movie, JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER, false, true},
        {Game, JUV_OUTPUT_MODE_PROCESS_2, true, true},
        {Voice, JUV_OUTPUT_MODE_PROCESS_2, false, false},
        {Dynamic, JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER, false, false},
        {Custom2, JUV_OUTPUT_MODE_PROCESS_2, true, false},
    };
    for (const auto& [type, mode, isLevelled, isWarm] : cases) {
        SCOPED_TRACE(EnumName(type));
        const auto record = SpeakerRecord(Format(R"({{"Type": "{}", {}}})", type, SETTINGS));
        EXPECT_EQ(record.OutputMode, mode);
        EXPECT_EQ(record.VolumeLevelerEnable, isLevelled);
        // The warm curve is recognised by the gain 114 in its first band. The configuration is
        // optional and is tested before it is read.
        EXPECT_EQ(record.IeqEnable == true && record.IeqConfig && record.IeqConfig->Bands.at(0).Gain == 114, isWarm);
        EXPECT_EQ(record.GraphicEqualizerEnable, type == Custom2);
        EXPECT_EQ(record.DeEnable, false);
    }

    EXPECT_EQ(SpeakerRecord(R"({"Type": "Music"})").IeqEnable, false);
    // A custom profile without equalizer settings still carries a flat equalizer. value() throws
    // if the configuration is missing, so the test fails cleanly instead of reading an empty
    // optional.
    EXPECT_EQ(SpeakerRecord(R"({"Type": "Custom1"})").GraphicEqualizerConfig.value().Bands.at(19).Gain, 0);
    const auto shaped = SpeakerRecord(
        R"({"Type": "Custom1", "CustomEqualizerSettings": {"_juv20Gains": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9]}})");
    EXPECT_EQ(shaped.GraphicEqualizerConfig.value().Bands.at(19).Gain, 9);
    EXPECT_THROW(SpeakerRecord(R"({"Type": "None"})"), KeyNotFoundException);
}

TEST_F(PipelineTest, TheDriversTuningReplacesThePresetWhileProcessingIsOn) {
    Start({.Qex = TUNING});

    // The profile is applied on top of the tuning: the pregain is the driver's, the leveler the
    // user's.
    const auto record = SpeakerRecord(R"({"Type": "Game", "IsVolumeLevelerEnabled": true})");
    EXPECT_EQ(record.PreGain, 17);
    EXPECT_EQ(record.VolumeLevelerEnable, true);
    EXPECT_EQ(record.StereoCPBypassMode, JUV_CP_BYPASS_MODE_SKIP_CONTENT_PROCESSING);
    EXPECT_EQ(record.StereoBypassJuvDll, true);
    EXPECT_EQ(HeadphoneInit().MiProcessDisable, false);

    // With processing off the tuning is left out, and the pregain falls from 17 to 0.
    Driver().SetOrvexEnable(false);
    EXPECT_EQ(SpeakerRecord("{}").PreGain, 0);
}

TEST_F(PipelineTest, OneTestRecordSilencesBothPipelines) {
    Start({.Qex = TUNING});
    Profiles().StoreTestModeFlag(true);
    // The test mode alone changes nothing; it takes effect once a test record is stored.
    EXPECT_EQ(SpeakerRecord("{}").PreGain, 17);

    const FALO::RunTimeParams testRecord{.PostGain = -5};
    The<IFaloConfigurationManager>().SaveTestParameters(testRecord);
    // The record was saved through one manager and comes back whole from the other, with no
    // preset, tuning or profile mixed in.
    EXPECT_EQ(SpeakerRecord("{}"), testRecord);
    EXPECT_EQ(HeadphoneInit().MiProcessDisable, true);

    Profiles().StoreTestModeFlag(false);
    // Leaving the test mode brings the tuning back although the stored record was not deleted.
    EXPECT_EQ(SpeakerRecord("{}").PreGain, 17);

    BreakSettings();
    // A record that cannot be stored is reported to the caller, who would otherwise go on testing
    // with the old one.
    EXPECT_THROW(The<IFaloConfigurationManager>().SaveTestParameters(FALO::InitTimeParams()), IOException);
}

TEST_F(PipelineTest, AnActivePersonalisedHrtfReachesTheInitRecord) {
    Start({.Endpoints = Rig::HEADSET});
    SavePersonalisedHrtf(Phrtf::PhrtfState::Inactive);
    // An inactive capture is stored but must leave no trace in the record.
    EXPECT_EQ(HeadphoneInit("headset").HeadphoneTuningV2, std::nullopt);

    SavePersonalisedHrtf(Phrtf::PhrtfState::Active);
    auto record = HeadphoneInit("headset");
    EXPECT_THAT(record.HeadphoneTuningV2.value().Virtualizerparameters.CarrowCoefficients, testing::ElementsAre(4, 5));
    EXPECT_EQ(record.HeadphoneTuningV3, std::nullopt);
    // The count covers the whole test, so it also shows that the inactive state did not log this.
    EXPECT_EQ(Logged("Phrtf oem device is active"), 1);

    PhrtfOemAdjustment adjustment(The<Phrtf::IPhrtfProvider>());
    // The adjustment is initialised while the capture is active and applied after the endpoint has
    // gone, to show that Apply goes by the state at that moment.
    adjustment.Init();
    ChangeMachine([](Host::MachineDescription& machine) { machine.Endpoints.clear(); });
    // The provider learns of the loss after a delay, so the clock is moved on with each attempt.
    // The rest would be meaningless if it still reported active, hence the ASSERT.
    ASSERT_TRUE(Testing::Eventually([&] {
        Clock().Advance(std::chrono::seconds(1));
        return !The<Phrtf::IPhrtfProvider>().IsPhrtfOemActive();
    }));
    // The record still carries the coefficients from above, so the adjustment has to clear them,
    // not just refrain from setting them.
    adjustment.Apply(record);
    EXPECT_EQ(record.HeadphoneTuningV2, std::nullopt);
}

TEST_F(PipelineTest, TheOemPackageTakesAMonitorsTuning) {
    Start({.Endpoints = Rig::MONITOR});

    const auto [initTime, runTime] =
        The<ITumiConfigurationManager>().GetParameters("monitor", ProfileParameters(Movie));
    EXPECT_EQ(initTime.Quorm.value().RawParams.MaxNumOperations, 32);
    EXPECT_TRUE(runTime.Quorm);
    EXPECT_EQ(runTime.Main.RawParams.StereoCPBypassMode, JUV_CP_BYPASS_MODE_DISABLED);
    EXPECT_EQ(SpeakerRecord(R"({"Type": "Music"})", "monitor").StereoCPBypassMode,
              JUV_CP_BYPASS_MODE_SKIP_VIRTUALIZATION);
    // No use of the base preset may be logged, which shows that the monitor's tuning was taken in
    // its place. The counterpart for another package follows in the next test.
    EXPECT_EQ(Logged("Base TUMI"), 0);
    EXPECT_THROW(SpeakerRecord(R"({"Type": "None"})", "monitor"), KeyNotFoundException);
}

TEST_F(PipelineTest, AnotherPackageKeepsThePresetsOnAMonitor) {
    Start({.Endpoints = Rig::MONITOR, .Package = Rig::RETAIL});

    const auto [initTime, runTime] =
        The<ITumiConfigurationManager>().GetParameters("monitor", ProfileParameters(Movie));
    EXPECT_FALSE(initTime.Quorm || runTime.Quorm);
    EXPECT_EQ(runTime.Main.RawParams.StereoCPBypassMode, JUV_CP_BYPASS_MODE_DISABLED);
    // The preset is logged twice for the one GetParameters call, which returns an initial and a
    // run-time record.
    EXPECT_EQ(Logged("Base TUMI"), 2);
}

TEST(MonitorAdjustmentTest, ChoosesTheOutputModeAndAMatrixThatFitsIt) {
    constexpr auto HEADPHONES = OrvexCodec::OrvexVolaroForHeadphones;
    constexpr auto SPEAKERS = OrvexCodec::OrvexVolaroForBuiltInSpeakers;
    constexpr auto TUNED_MODE = JUV_OUTPUT_MODE_PROCESS_7_1;
    constexpr std::size_t TUNED_MATRIX = 1;
    // The record starts with a mode and a one-element matrix that no branch would produce, so an
    // untouched record is easy to tell. A count of 0 means that the matrix was removed. For two
    // output channels, 5.1 needs 2 × 6 = 12 coefficients and 5.1.2 needs 2 × 8 = 16.
    const struct {
        ProfileType Type;
        OrvexCodec Codec;
        int Channels;
        bool Surround;
        bool Height;
        FALO::OutputMode Mode;
        std::size_t Coefficients;
    } cases[] = {
        {Movie, HEADPHONES, 2, true, false, JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE, 0},
        {Movie, HEADPHONES, 2, true, true, JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE_HEIGHT, 0},
        {Game, SPEAKERS, 2, true, false, JUV_OUTPUT_MODE_PROCESS_5_1_SPEAKER, 12},
        {Game, SPEAKERS, 2, true, true, JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER, 16},
        {Custom1, SPEAKERS, 2, true, true, JUV_OUTPUT_MODE_PROCESS_2, 0},
        {Movie, SPEAKERS, 6, true, true, TUNED_MODE, TUNED_MATRIX},
        {Movie, SPEAKERS, 2, false, true, TUNED_MODE, TUNED_MATRIX},
        {Movie, OrvexCodec::Off, 2, true, true, TUNED_MODE, TUNED_MATRIX},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ProfileParameters profile(row.Type);
        // The profile's own switch is off in each row, yet the virtualised modes are expected: the
        // tuning's flags decide here.
        profile.IsSurroundVirtualizerEnabled = false;
        const VolaroForMonitors::TuningFile::Profile tuning{.HeightVirtualizerEnabled = row.Height,
                                                            .SurroundVirtualizerEnabled = row.Surround};
        FALO::RunTimeParams record{
            .OutputMode = TUNED_MODE, .MixMatrix = FALO::MixMatrix{.Coefficients = {7}}, .ChannelCount = row.Channels};

        VolaroForMonitorsAdjustment(profile, &tuning, row.Codec).Apply(record);

        EXPECT_EQ(record.OutputMode, row.Mode);
        EXPECT_EQ(record.MixMatrix ? record.MixMatrix->Coefficients.size() : 0, row.Coefficients);
    }
}

// The defaults meet every condition for the wider angle. Each row of the table changes one of
// them, so a failing row points to the condition that broke.
struct AngleCase {
    const char* Name;
    int Angle;
    const char* Os = R"("osVersion": "10.0.25947.0")";
    const char* Endpoint = R"({"id": "speakers", "format": "speakers"})";
    const char* Qex = R"("version": "3.30900.0.0")";
};

using SpeakerAngleTest = Table<PipelineTest, AngleCase>;
INSTANTIATE_TEST_SUITE_P(
    , SpeakerAngleTest,
    testing::Values(
        AngleCase{"EveryConditionMet", 15},
        AngleCase{.Name = "OlderOs", .Angle = 10, .Os = R"("osVersion": "10.0.25946.0")"},
        AngleCase{.Name = "OlderDriver", .Angle = 10, .Qex = R"("version": "3.30804.0.0")"},
        AngleCase{.Name = "SixChannels",
                  .Angle = 10,
                  .Endpoint = R"({"id": "speakers", "format": "speakers", "channels": 6})"},
        AngleCase{.Name = "HeadphoneFormat", .Angle = 10, .Endpoint = R"({"id": "speakers", "format": "headphones"})"}),
    SpeakerAngleTest::NameOf);

TEST_P(SpeakerAngleTest, IsWidenedForExternalStereoSpeakers) {
    Start({.Qex = GetParam().Qex, .Endpoints = GetParam().Endpoint, .System = GetParam().Os});

    const auto record = SpeakerRecord("{}");
    // The extra parentheses are needed because the preprocessor would split the braced list at its
    // commas into several macro arguments.
    EXPECT_THAT((std::array{record.VirtualizerFrontSpeakerAngle, record.VirtualizerHeightSpeakerAngle,
                            record.VirtualizerSurroundSpeakerAngle}),
                testing::Each(GetParam().Angle));
}

TEST_F(PipelineTest, TheChannelUpmixerIsStoredAndWrittenOnlyWhenItChanges) {
    Start({.System = Rig::CONSOLE});
    auto& gresk = The<IGreskConfigurationManager>();
    EXPECT_EQ(gresk.GetSerializedRunTimeParameters(), (Bytes{0, 1, 1}));

    // The upmixer is on from the start, so this call changes nothing and must write nothing to the
    // endpoints.
    gresk.SetChannelUpmixerEnabled(true);
    EXPECT_EQ(Logged("KIRO"), 0);

    gresk.SetChannelUpmixerEnabled(false);
    EXPECT_FALSE(gresk.GetChannelUpmixerEnabled());
    EXPECT_EQ(Logged("Runtime parameters for KIRO written to Property Store for all endpoints"), 1);
}

TEST_F(PipelineTest, AChannelUpmixerSettingThatCannotBeStoredIsAFailure) {
    Start({.System = Rig::CONSOLE});
    BreakSettings();

    EXPECT_THROW(The<IGreskConfigurationManager>().SetChannelUpmixerEnabled(false), IOException);
    // The setting is stored before the endpoints are written. When storing fails, no endpoint may
    // have received a value that the settings do not hold.
    EXPECT_EQ(Logged("KIRO"), 0);
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
