#include "ModuleFixture.h"
#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.SpatialCodecs/AutoEnablement/IAutoEnablementHelper.h"
#include "Orvex.SpatialCodecs/DriverConnection.h"
#include "host/StandIns/Toasts.h"

#include <nlohmann/json.hpp>

namespace Orvex::SpatialCodecs {
namespace {

using namespace std::chrono_literals;
using Common::OrvexCodec;
using Common::Storage::StorageType;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto HEADPHONES = OrvexCodec::OrvexVolaroForHeadphones;
constexpr auto SPEAKERS = OrvexCodec::OrvexVolaroForBuiltInSpeakers;
constexpr auto OFF = OrvexCodec::Off;
constexpr auto OTHER = OrvexCodec::Unsupported;
constexpr auto ONE_TIME_KEY = "OneTimeEnablementRequired_2";

/// A machine whose one endpoint, "out", is in use; both are given as changes to a PC with plain speakers.
std::string MachineWith(std::string_view machineChanges, std::string_view endpointChanges) {
    auto machine = JsonValue::parse(R"({"qex": {"properties": {"operator": "QB"}}, "defaultEndpoint": "out",
        "endpoints": [{"id": "out", "name": "Out", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10EC&DEV_0295"}]})");
    machine.merge_patch(JsonValue::parse(machineChanges));
    machine["endpoints"][0].merge_patch(JsonValue::parse(endpointChanges));
    return machine.dump();
}

constexpr auto DRIVER = "{}";
constexpr auto NO_DRIVER = R"({"qex": null})";
constexpr auto CONSOLE = R"({"qex": null, "system": {"family": "Windows.Xbox"}})";
constexpr auto TUNED_MONITOR =
    R"({"qex": null, "displays": [{"id": "panel", "endpoint": "out", "hardwareIds": ["MONITOR\\AUR2701"]}]})";

constexpr auto BUILT_IN = R"({"qex": true})";
constexpr auto JACK = R"({"formFactor": "Headphones"})";
constexpr auto DISPLAY = R"({"formFactor": "DigitalAudioDisplayDevice"})";
constexpr auto PARTNER = R"({"formFactor": "Headset", "hardwareId": "USB\\VID_3285&PID_0A15&MI_00\\7"})";
constexpr auto PHRTF_PARTNER = R"({"formFactor": "Headset", "hardwareId": "USB\\VID_3285&PID_0A96&MI_00\\7"})";

class AutoEnablementTest : public ModuleFixture {
protected:
    void Start(std::string_view machineChanges, std::string_view endpointChanges) {
        Boot(MachineWith(machineChanges, endpointChanges));
        RegisterDependencies();
        _driver.emplace(_caller).Start();
        // Partner peripherals are known once the gamepads have been polled.
        Clock().Advance(1s);
    }

    static IAutoEnablementHelper& Helper() { return *DependencyManager::Resolve<IAutoEnablementHelper>(); }

    static std::shared_ptr<Common::AudioConfiguration::IAudioEndpoint> Out() {
        return DependencyManager::Resolve<Common::AudioConfiguration::IAudioEndpointManager>()->GetAudioEndpointAsync(
            "out");
    }

    static void UserTurnsItOff() {
        Out()->SpatialConfiguration()->SetDefaultSpatialAudioFormatAsync("{00000000-0000-0000-0000-000000000000}");
    }

    /// The format after one more pass.
    static OrvexCodec Pass() {
        Helper().TryAutoEnable("out");
        return Out()->ActiveSpatialAudioCodec();
    }

    static std::string Records() {
        std::string keys;
        for (const auto& record :
             Settings().GetEntriesByKeys<DateTimeOffset>(StorageType::Common, "^AutoEnablement_")) {
            keys += record.first;
        }
        return keys;
    }

    std::vector<std::string> Toasts() const { return Host::ReadToasts(Context().Home); }

private:
    // A pass runs inside a request, which holds the driver's connection.
    CallerInfo _caller{ProcessType::AppService, "OS"};
    std::optional<DriverConnection> _driver;
};

struct Rule {
    const char* Name;
    const char* Machine;
    const char* Endpoint;
    const char* Reason;
    OrvexCodec FormatAfter;
    /// The codec of the record that is stored.
    std::optional<OrvexCodec> Record;
    bool Toast = false;
};

constexpr bool TOAST = true;

const Rule RULES[] = {
    {"BuiltInSpeakers", DRIVER, BUILT_IN, "QexDevice", SPEAKERS, SPEAKERS},
    {"SpeakersThatTheDriverLeavesAlone", DRIVER, "{}", "NotRequired", OFF, {}},
    {"Headphones", NO_DRIVER, JACK, "QexDevice", HEADPHONES, HEADPHONES, TOAST},
    {"PlatformsOwnFormatGivesWay", DRIVER, R"({"qex": true, "format": "sonic"})", "QexDevice", SPEAKERS, SPEAKERS},
    {"AnotherMakersFormatStays", DRIVER, R"({"qex": true, "format": "dts-ultra"})", "NotRequired", OTHER, SPEAKERS},
    {"AlreadySet", DRIVER, R"({"qex": true, "format": "speakers"})", "NotRequired", SPEAKERS, SPEAKERS},
    {"NoSpatialSound", DRIVER, R"({"qex": true, "spatial": false})", "QexDevice", OFF, {}},
    {"TunedMonitor", TUNED_MONITOR, DISPLAY, "OemPeripheralDevice", SPEAKERS, SPEAKERS, TOAST},
    {"PartnerWithoutTheDriver", NO_DRIVER, PARTNER, "OemPeripheralDevice", HEADPHONES, HEADPHONES, TOAST},
    {"PartnerWithTheDriver", DRIVER, PARTNER, "QexDevice", HEADPHONES, HEADPHONES},
    {"PersonalisedPartnerWithTheDriver", DRIVER, PHRTF_PARTNER, "OemPeripheralDevice", HEADPHONES, HEADPHONES, TOAST},
    {"DriverTurnsSpeakersOff", R"({"qex": {"properties": {"tumi_auto_enablement": "0"}}})",
     R"({"qex": true, "format": "sonic"})", "DisabledByQex", OFF, OFF},
    {"DriverKeepsHeadphonesOff", R"({"qex": {"properties": {"falo_auto_enablement": "0"}}})", JACK, "NotRequired", OFF,
     OFF},
    {"DriverTurnsOnlyTheOtherCodecOff", R"({"qex": {"properties": {"tumi_auto_enablement": "0"}}})", JACK, "QexDevice",
     HEADPHONES, HEADPHONES},
    {"ExemptMakerOnOldDriverAndOs",
     R"({"qex": {"version": "3.20702.9.0", "properties": {"operator": "MARLO"}}, "system": {"osVersion": "10.0.19621.0"}})",
     JACK,
     "NotRequired",
     OFF,
     {}},
    {"ExemptMakerOnNewerOs",
     R"({"qex": {"version": "3.20702.9.0", "properties": {"operator": "MARLO"}}, "system": {"osVersion": "10.0.19621.1"}})",
     JACK, "QexDevice", HEADPHONES, HEADPHONES},
    {"ExemptMakerOnNewerDriver", R"({"qex": {"version": "3.20703.0.0"}, "system": {"osVersion": "10.0.19041.0"}})",
     JACK, "QexDevice", HEADPHONES, HEADPHONES},
    {"PlatformMakerShowsTheToast", R"({"qex": {"properties": {"operator": "microsoft"}}})", JACK, "QexDevice",
     HEADPHONES, HEADPHONES, TOAST},
    {"KelvanHidesTheToast", R"({"qex": null, "system": {"manufacturer": "The KELVAN Group"}})", JACK, "QexDevice",
     HEADPHONES, HEADPHONES},
    {"NoToastForAnEndpointNotInUse", R"({"qex": null, "defaultEndpoint": null})", JACK, "QexDevice", HEADPHONES,
     HEADPHONES},
    {"ConsoleHeadphones", CONSOLE, JACK, "OemPeripheralDevice", HEADPHONES, HEADPHONES, TOAST},
    {"ConsoleWithAnotherFormat", CONSOLE, R"({"formFactor": "Headset", "format": "dts-ultra"})", "NotRequired", OTHER,
     HEADPHONES},
    {"ConsoleHdmi", CONSOLE, R"({"hardwareId": "HDMIOut\\render\\0"})", nullptr, OFF, {}},
};

class AutoEnablementRuleTest : public AutoEnablementTest, public testing::WithParamInterface<Rule> {};

INSTANTIATE_TEST_SUITE_P(Rules, AutoEnablementRuleTest, testing::ValuesIn(RULES),
                         [](const auto& rule) { return rule.param.Name; });

TEST_P(AutoEnablementRuleTest, Holds) {
    const auto& rule = GetParam();
    Start(rule.Machine, rule.Endpoint);
    EXPECT_EQ(Pass(), rule.FormatAfter);
    EXPECT_EQ(Logged(rule.Reason ? Format("Reason for auto-enablement: {} for", rule.Reason)
                                 : "Endpoint does not support any Orvex spatial codec"),
              1);
    EXPECT_EQ(Records(), rule.Record ? Format("AutoEnablement_{}_out", rule.Record) : "");
    EXPECT_EQ(Toasts().size(), rule.Toast ? 1 : 0);
}

TEST_F(AutoEnablementTest, ASuccessIsTrackedAndNeverRepeated) {
    Start(DRIVER, BUILT_IN);
    ASSERT_EQ(Pass(), SPEAKERS);
    EXPECT_THAT(
        Captured().Lines("[AppCenter] [AutoEnablement][QexDevice] Setting codec succeeded"),
        ElementsAre(testing::EndsWith("\n\tCodec: OrvexVolaroForBuiltInSpeakers"
                                      "\n\tHardware ID: HDAUDIO\\FUNC_01&VEN_10EC&DEV_0295\n\tForm Factor: Speakers"
                                      "\n\tQEX SKU: OrvexVolaro\n\tQEX Version: 3.30803.0.0\n\tAttempt: 1")));

    const auto settings = ReadFile(LocalCache() / "settings.json");
    Clock().Advance(1h);
    EXPECT_EQ(Pass(), SPEAKERS);
    EXPECT_EQ(ReadFile(LocalCache() / "settings.json"), settings);

    UserTurnsItOff();
    EXPECT_EQ(Pass(), OFF);
}

TEST_F(AutoEnablementTest, ARecordCountsWhateverItsValue) {
    Start(DRIVER, BUILT_IN);
    Settings().StoreSetting(StorageType::Common, "AutoEnablement_OrvexVolaroForBuiltInSpeakers_out", true);
    EXPECT_EQ(Pass(), OFF);
}

TEST_F(AutoEnablementTest, ARefusedFormatIsTriedThreeTimesAndLeavesNoRecord) {
    Start(NO_DRIVER, R"({"formFactor": "Headphones", "refuses": ["headphones"]})");
    EXPECT_EQ(Pass(), OFF);
    EXPECT_THAT(Captured().Lines("[AppCenter] [AutoEnablement][QexDevice] Setting codec failed"),
                ElementsAre(HasSubstr("Form Factor: Headphones\n\tStatus: NotSupportedOnAudioEndpoint")));
    EXPECT_GE(std::ranges::count(Clock().Delays(), 500ms), 2);
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(Logged("Auto-enablement task completed for out"), 1);
}

TEST_F(AutoEnablementTest, ATunedMonitorIsEnabledAgainAndTheToastNamesTheFormat) {
    Start(TUNED_MONITOR, DISPLAY);
    Pass();
    UserTurnsItOff();
    EXPECT_EQ(Pass(), SPEAKERS);
    EXPECT_THAT(Toasts(), testing::Each(HasSubstr("Orvex Volaro for Speakers is now enabled")));
}

TEST_F(AutoEnablementTest, TheFirstUpdateOfAConsoleEnablesOnceMore) {
    Start(CONSOLE, JACK);
    ASSERT_EQ(Pass(), HEADPHONES);
    for (const auto expected : {HEADPHONES, OFF}) {
        UserTurnsItOff();
        EXPECT_EQ(Pass(), OFF);
        ASSERT_TRUE(Testing::RunTask(Activate("UpdateBackgroundTask")));
        EXPECT_EQ(Pass(), expected);
        EXPECT_FALSE(Settings().GetSetting(StorageType::Common, ONE_TIME_KEY, true));
    }
    EXPECT_EQ(Logged("[AppCenter] [AutoEnablement][XboxOneTime] Conditions checked"), 1);
}

TEST_F(AutoEnablementTest, AChoiceOfCodecLivesAndDiesWithItsEndpointObject) {
    Start(DRIVER, BUILT_IN);
    Context().Workers->WaitUntilIdle();
    ChangeMachine([](auto& machine) {
        for (const auto* id : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            machine.Endpoints.push_back(
                Host::MachineDescription::Parse(Format(R"({{"endpoints":[{{"id":"{}"}}]}})", id)).Endpoints[0]);
        }
    });
    const auto manager = DependencyManager::Resolve<Common::AudioConfiguration::IAudioEndpointManager>();
    ASSERT_TRUE(Testing::Eventually([&] { return manager->GetAudioEndpoints().size() == 9; }));
    const std::weak_ptr first = manager->GetAudioEndpointAsync("a");
    EXPECT_EQ(Helper().GetAutoEnabledCodecAsync("a"), HEADPHONES);

    ChangeMachine([](auto& machine) { machine.Endpoints[1].Plugged = false; });
    EXPECT_TRUE(Testing::Eventually([&] {
        for (const auto* id : {"b", "c", "d", "e", "f", "g", "h"}) {
            Helper().GetAutoEnabledCodecAsync(id);
        }
        return first.expired();
    }));

    ChangeMachine([](auto& machine) {
        machine.Endpoints[1].Plugged = true;
        machine.Endpoints[1].Qex = true;
    });
    EXPECT_EQ(Helper().GetAutoEnabledCodecAsync("a"), SPEAKERS);
    EXPECT_EQ(Helper().GetAutoEnabledCodecAsync("unknown"), OTHER);
}

} // namespace
} // namespace Orvex::SpatialCodecs
