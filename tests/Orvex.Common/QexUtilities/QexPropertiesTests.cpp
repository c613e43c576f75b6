/*
 * Checks what a gateway reads from and writes to the driver, member by member. Most tests boot the
 * same machine, whose values are chosen to differ from the defaults, then change the driver's
 * version, failure or properties and read again. One table drives the common rule that a member
 * answers its default when the driver is too old or the call fails. The remaining tests take the
 * members with rules of their own: string properties, custom profiles, resets, endpoints,
 * headphones and postures.
 */
#include "GatewayFixture.h"
#include "Orvex.Common/AudioConfiguration/AudioEndpointStub.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"
#include "Orvex.Common/QexUtilities/QexGamingRpcGateway.h"
#include "base/Text.h"

namespace Orvex::Common::QexUtilities {
namespace {

using testing::ElementsAre;
using QexPropertiesTest = GatewayFixture;

/// Every answer differs from the gateway's default for it.
constexpr std::string_view MACHINE = R"({
  "qex": {"sku": "OrvexVolaroForGaming", "version": "3.30900.0.0", "profile": 2, "operatorInfo": "Info",
    "properties": {"operator": "qb", "full_dsp_support": "1", "tumi_auto_enablement": "True", "falo_auto_enablement": "yes",
      "is_tuned_external_device": " TRUE ", "is_show_ns_button": "True ", "ns_enable": "true", "is_vantic_dirty": "true",
      "vantic_enable": "False", "ns_mode": "HIGH", "ns_version": "3.1.7", "as_combined_device": "true",
      "as_separated_device": "true", "audio_mirroring_button": "true",
      "audio_mirroring_devices": "{\"enableddevices\": \"a,,b\", \"DisabledDevices\": \"\"}"},
    "peripherals": [{"brand": "Acme", "model": "One"}, {"brand": "Acme", "model": "Two"}],
    "deviceModes": [{"name": ""}, {"name": "slight_bent", "icon": "x"}, {"name": "tent"},
                    {"name": "desktop__portrait_bent", "icon": "bent.png"}],
    "deviceMode": 27,
    "tuning": {"version": "3.2.0", "params": {"output-mode-partial-height-virtualizer-enable": 0,
                                              "output-mode-partial-surround-virtualizer-enable": 0}}},
  "endpoints": [{"id": "speakers", "name": "Speakers", "channels": 4, "qex": true},
                {"id": "jack", "formFactor": "Headset", "qex": true, "plugged": false},
                {"id": "usb", "hardwareId": "usb\\VID_1"},
                {"id": "worn", "formFactor": "Headphones"}],
  "defaultEndpoint": "speakers"})";

// Computes the GUID of an endpoint from its id, so tests can name one without asking the machine.
// The text "endpoint " and the braces have to match how the machine forms its own GUIDs, or every
// lookup in these tests would miss.
std::string GuidOf(std::string_view id) {
    return "{" + Guid::FromName(Format("endpoint {}", id)).ToString() + "}";
}

// An endpoint of which nothing but the GUID matters, for asking the gateway about an endpoint by
// object.
class KnownEndpoint final : public AudioConfiguration::AudioEndpoint {
public:
    explicit KnownEndpoint(std::string_view id) : AudioEndpoint("Known"), _knownGuid(GuidOf(id)) {}

    const std::optional<std::string>& Guid() const override { return _knownGuid; }

private:
    std::optional<std::string> _knownGuid;
};

using Gaming = const QexGamingRpcGateway&;

// Taking the getter as a template argument makes each instance a plain function with the same
// signature, so getters of different return types fit in one table. The results are compared as
// text, which means that each type needs a formatter.
template <auto Getter>
std::string Read(Gaming gateway) {
    return Format("{}", (gateway.*Getter)());
}

struct Member {
    const char* Name;
    std::string (*Read)(Gaming);
    /// The first version that is asked, and the one just below it; null for a member that every driver has.
    const char *Minimum, *Below;
    // What the prepared machine yields, and what the gateway says when the driver is too old or
    // fails. Both are in the form that Format gives them.
    const char *Answer, *Default;
};

using G = QexGamingRpcGateway;

// Getters that need an argument, or only a part of their result, use lambdas without captures,
// which convert to the function pointer. The answers belong to the minimum version of the row:
// AudioDirectorMode is MultiStream at 3.30200 and changes only at 3.30300. For IsProfileDirty and
// GeqMaximumRange both columns are equal, so there only the logged error shows that the driver was
// asked.
constexpr Member MEMBERS[]{
    {"IsShowAutoProfile", Read<&G::IsShowAutoProfile>, "3.20400.0.0", "3.20399.9.9", "True", "False"},
    {"AutoProfileEnable", Read<&G::AutoProfileEnable>, "3.20400.0.0", "3.20399.9.9", "True", "False"},
    {"JuvParameters", [](Gaming g) { return Format("{}", g.JuvParameters().RunTime.has_value()); }, "3.20500.0.0",
     "3.20499.9.9", "True", "False"},
    {"OperatorName", Read<&G::OperatorName>, "3.20602.0.0", "3.20601.9.9", "qb", ""},
    {"IsTumiSupported", Read<&G::IsTumiSupported>, "3.20602.0.0", "3.20601.9.9", "True", "False"},
    {"FullDspSupport", Read<&G::FullDspSupport>, "3.20602.0.0", "3.20601.9.9", "True", "False"},
    {"IsQexProcessingSupported",
     [](Gaming g) {
         // This endpoint exists but is not one of the driver's, so the true answer is False, while
         // a driver that cannot tell gives True.
         const KnownEndpoint usb("usb");
         return Format("{}", g.IsQexProcessingSupported(&usb));
     },
     "3.20602.0.0", "3.20601.9.9", "False", "True"},
    {"ShouldAutoEnableTumi", Read<&G::ShouldAutoEnableTumi>, "3.20703.0.0", "3.20702.9.9", "False", "True"},
    {"ShouldAutoEnableFalo", Read<&G::ShouldAutoEnableFalo>, "3.20703.0.0", "3.20702.9.9", "False", "True"},
    {"GetEndpointVolume", [](Gaming g) { return Format("{}", g.GetEndpointVolume(GuidOf("usb"))); }, "3.20900.0.0",
     "3.20899.9.9", "100", "0"},
    {"AudioMirroring", Read<&G::AudioMirroring>, "3.20900.0.0", "3.20899.9.9",
     "visible: True, on: True, enabled: [a,b], disabled: []", "visible: False, on: False, enabled: [], disabled: []"},
    {"ShowNoiseSuppression", Read<&G::ShowNoiseSuppression>, "3.30200.0.0", "3.30199.9.9", "True", "False"},
    {"IsNoiseSuppressionEnable", Read<&G::IsNoiseSuppressionEnable>, "3.30200.0.0", "3.30199.9.9", "True", "False"},
    {"AudioDirectorMode", Read<&G::AudioDirectorMode>, "3.30200.0.0", "3.30199.9.9", "MultiStream", "Undefined"},
    {"IsNoiseSuppressionDirty", Read<&G::IsNoiseSuppressionDirty>, "3.30501.0.0", "3.30500.9.9", "True", "False"},
    {"NoiseSuppressionBypassEnabled", Read<&G::NoiseSuppressionBypassEnabled>, "3.30501.0.0", "3.30500.9.9", "True",
     "False"},
    {"IsTunedExternalDevice", [](Gaming g) { return Format("{}", g.IsTunedExternalDevice(GuidOf("usb"))); },
     "3.30604.0.0", "3.30603.9.9", "True", "False"},
    {"OperatorInfo", Read<&G::OperatorInfo>, nullptr, nullptr, "Info", ""},
    {"OrvexEnable", Read<&G::OrvexEnable>, nullptr, nullptr, "True", "False"},
    {"ActiveProfile", Read<&G::ActiveProfile>, nullptr, nullptr, "Game", "None"},
    {"GamingSubProfile", Read<&G::GamingSubProfile>, nullptr, nullptr, "Rts", ""},
    {"IsProfileDirty", Read<&G::IsProfileDirty>, nullptr, nullptr, "True", "True"},
    {"GeqMaximumRange", Read<&G::GeqMaximumRange>, nullptr, nullptr, "192", "192"},
    {"GeqLevels", Read<&G::GeqLevels>, nullptr, nullptr, "[1, -2]", ""},
    {"Ieq", Read<&G::Ieq>, nullptr, nullptr, "9", "Off"},
    {"VolumeLevelerEnable", Read<&G::VolumeLevelerEnable>, nullptr, nullptr, "True", "False"},
    {"SurroundVirtualizerEnable", Read<&G::SurroundVirtualizerEnable>, nullptr, nullptr, "True", "False"},
    {"DialogEnhancerEnable", Read<&G::DialogEnhancerEnable>, nullptr, nullptr, "True", "False"},
    {"VolumeLevelerValue", Read<&G::VolumeLevelerValue>, nullptr, nullptr, "0.1", "0"},
    {"DialogueEnhancerValue", Read<&G::DialogueEnhancerValue>, nullptr, nullptr, "0.2", "0"},
    {"SurroundVirtualizerValue", Read<&G::SurroundVirtualizerValue>, nullptr, nullptr, "0.3", "0"},
    {"IsRadarEnabled", Read<&G::IsRadarEnabled>, nullptr, nullptr, "True", "False"},
    {"RadarPosition", Read<&G::RadarPosition>, nullptr, nullptr, "(0.4, 0.5)", "(0, 0)"},
    {"RadarSize", Read<&G::RadarSize>, nullptr, nullptr, "0.6", "0"},
    {"RadarTransparency", Read<&G::RadarTransparency>, nullptr, nullptr, "0.7", "0"},
    {"RadarSkin", Read<&G::RadarSkin>, nullptr, nullptr, "8", "0"},
    {"DefaultUITheme", Read<&G::DefaultUITheme>, nullptr, nullptr, "blue", "red"},
    {"NoiseSuppressionLevel", Read<&G::NoiseSuppressionLevel>, nullptr, nullptr, "High", "Off"},
    {"NoiseSuppressionVersion", Read<&G::NoiseSuppressionVersion>, nullptr, nullptr, "3.1.0.0", "2.0.0.0"},
    {"CurrentPeripheral", Read<&G::CurrentPeripheral>, nullptr, nullptr, "Acme Two", ""},
    {"DeviceModeData", [](Gaming g) { return g.DeviceModeData().DeviceModeIcon; }, nullptr, nullptr, "bent.png", ""},
};

// Writes through the gateway what the machine's JSON does not set. The active profile has to be
// Game, which it is on this machine, because a gaming sub-profile is accepted only there.
void MoveOffTheDefaults(QexGamingRpcGateway& gateway) {
    gateway.SetAutoProfileEnable(true);
    gateway.SetGamingSubProfile(GamingSubProfileType::Rts);
    gateway.SetGeqLevels({1, -2});
    gateway.SetIeq(IntelligentEqualizerType{9});
    gateway.SetVolumeLevelerEnable(true);
    gateway.SetSurroundVirtualizerEnable(true);
    gateway.SetDialogEnhancerEnable(true);
    gateway.SetVolumeLevelerValue(0.1F);
    gateway.SetDialogueEnhancerValue(0.2F);
    gateway.SetSurroundVirtualizerValue(0.3F);
    gateway.SetIsRadarEnabled(true);
    gateway.SetRadarPosition({0.4F, 0.5F});
    gateway.SetRadarSize(0.6F);
    gateway.SetRadarTransparency(0.7F);
    gateway.SetRadarSkin(8);
    // Takes the second of the two peripherals. With fewer than two, at() throws.
    gateway.SetCurrentPeripheral(gateway.Peripherals().at(1));
}

TEST_F(QexPropertiesTest, EachMemberAnswersItsDefaultOnAnOldOrFailingDriver) {
    BootWith(MACHINE);
    // Done once for all rows, because the driver keeps these values while gateways come and go.
    MoveOffTheDefaults(*Started<G>());
    for (const auto& member : MEMBERS) {
        SCOPED_TRACE(member.Name);
        // The row before left the driver failing, and with that still set the first comparison
        // would see the default.
        ChangeDriver([](auto& driver) { driver.Failure.reset(); });
        SetVersion(member.Minimum ? member.Minimum : "1.0.0.0");
        const auto gateway = Started<G>();
        EXPECT_EQ(member.Read(*gateway), member.Answer);

        // Set after the gateway was started with an empty log, so the single error counted below
        // belongs to this member's call.
        ChangeDriver([](auto& driver) { driver.Failure = 0x88999995; });
        EXPECT_EQ(member.Read(*gateway), member.Default);
        EXPECT_EQ(Logged("Error _logRpcException"), 1);

        if (member.Below) {
            // The driver is still failing at this point, on purpose. If the gateway asked it in
            // spite of the old version, an RPC exception would be logged, so a count of 0 shows
            // that the default came from the version check alone.
            SetVersion(member.Below);
            EXPECT_EQ(member.Read(*Started<G>()), member.Default);
            EXPECT_EQ(Logged("RPC Exception"), 0) << "the component was called";
        }
    }
}

TEST_F(QexPropertiesTest, CapabilitiesFollowTheVersion) {
    BootWith(MACHINE);
    // The rows come in pairs around each change. The bypass mode is 1 from 3.20500.502 up to
    // 3.20601.611 and 2 on either side of that range. The director mode becomes Redirected at
    // 3.30300.
    const std::tuple<const char*, int, bool, AudioDirectorMode> cases[]{
        {"3.20500.501.0", 2, false, AudioDirectorMode::Undefined},
        {"3.20500.502.0", 1, false, AudioDirectorMode::Undefined},
        {"3.20601.611.0", 1, false, AudioDirectorMode::Undefined},
        {"3.20601.612.0", 2, false, AudioDirectorMode::Undefined},
        {"3.30299.9.9", 2, false, AudioDirectorMode::MultiStream},
        {"3.30300.0.0", 2, false, AudioDirectorMode::Redirected},
        {"3.30900.0.0", 2, true, AudioDirectorMode::Redirected},
    };
    for (const auto& [version, bypassMode, isBrix, directorMode] : cases) {
        SCOPED_TRACE(version);
        SetVersion(version);
        const auto gateway = Started();
        EXPECT_EQ(gateway->StereoCPBypassMode(), FALO::StereoCPBypassMode{bypassMode});
        EXPECT_EQ(gateway->IsBrixSupported(), isBrix);
        EXPECT_EQ(gateway->AudioDirectorMode(), directorMode);
    }
}

TEST_F(QexPropertiesTest, SpeaksTheStringChannelsForms) {
    BootWith(MACHINE);
    const auto gateway = Started();
    gateway->SetIsNoiseSuppressionEnable(false);
    gateway->SetNoiseSuppressionLevel(NoiseSuppressionLevel::Low);
    gateway->SetNoiseSuppressionBypassEnabled(true);
    gateway->SetAudioMirroring({.IsOn = false, .EnabledDevices = {"a", "b"}, .DisabledDevices = {"c"}});
    gateway->SetEndpointVolume(GuidOf("usb"), 40);
    // Each property has its own spelling, which the gateway must keep: "False" with a capital for
    // ns_enable, but lower case for ns_mode and vantic_enable.
    EXPECT_EQ(Client->GetProperty("ns_enable"), "False");
    EXPECT_EQ(Client->GetProperty("ns_mode"), "low");
    // The property has the opposite sense: turning the bypass on writes "false".
    EXPECT_EQ(Client->GetProperty("vantic_enable"), "false");
    // With mirroring off, the disabled devices are written as "all" and the given "c" is not sent.
    // The enabled ones are kept.
    EXPECT_EQ(Client->GetProperty("audio_mirroring_devices"), R"({"EnabledDevices":"a,b","DisabledDevices":"all"})");
    EXPECT_EQ(gateway->GetEndpointVolume(GuidOf("usb")), 40);

    gateway->ResetNoiseSuppression();
    SetProperty("ns_mode", "loud");
    SetProperty("ns_version", "3");
    // Text that the driver did deliver but that makes no sense is thrown to the caller, unlike a
    // failed call, which ends in a default. "loud" is no level, and "3" has no minor part as
    // "3.1.7" does.
    EXPECT_THROW(gateway->NoiseSuppressionLevel(), ArgumentException);
    EXPECT_THROW(gateway->NoiseSuppressionVersion(), FormatException);
}

TEST_F(QexPropertiesTest, CustomProfilesAreSubProfiles) {
    BootWith(R"({"qex": {"profile": 9}})");
    const auto gateway = Started();
    // 9 is no known profile, so the answer is None and the value is tracked.
    EXPECT_EQ(gateway->ActiveProfile(), ProfileType::None);
    EXPECT_EQ(Logged("to track: Improper value returned by COrvexQEX.ActiveProfile: 9"), 1);

    gateway->SetActiveProfile(ProfileType::Custom2);
    // All custom profiles share profile 4 and differ by sub-profile, which is 5 for Custom2.
    EXPECT_EQ(Client->ActiveProfile(), 4);
    EXPECT_EQ(Client->ActiveSubProfile(), 5);
    EXPECT_EQ(gateway->ActiveProfile(), ProfileType::Custom2);

    Client->FailingCall = "ActiveSubProfile";
    // Without the sub-profile the gateway cannot tell which custom profile is meant, so it answers
    // None and does not guess.
    EXPECT_EQ(gateway->ActiveProfile(), ProfileType::None);
}

TEST_F(QexPropertiesTest, GamingHasOneCustomProfileAndSubProfilesOnlyForGames) {
    BootWith(R"({"qex": {"sku": "gaming", "profile": 1}})");
    const auto gateway = Started<IQexGamingRpcGateway>();
    EXPECT_THROW(gateway->SetActiveProfile(ProfileType::Custom2), ArgumentException);
    EXPECT_EQ(Logged("Error _setCustomProfileType: Cannot set Custom2 as custom profile for current SKU"), 1);
    // The refused profile must not leave a half-made change behind, so the old one is still
    // active.
    EXPECT_EQ(gateway->ActiveProfile(), ProfileType::Music);

    gateway->SetGamingSubProfile(GamingSubProfileType::Rpg);
    EXPECT_EQ(gateway->GamingSubProfile(), std::nullopt);
    // One message comes from setting the sub-profile and one from reading it, as the active
    // profile is Music both times.
    EXPECT_EQ(Logged("COrvexQEX.ActiveSubProfile, if the profile is different than Game"), 2);

    gateway->SetActiveProfile(ProfileType::Custom1);
    EXPECT_EQ(gateway->ActiveProfile(), ProfileType::Custom1);
    // The only custom profile of a gaming edition uses sub-profile 0, not a slot of its own as on
    // the other editions.
    EXPECT_EQ(Client->ActiveSubProfile(), 0);
}

TEST_F(QexPropertiesTest, ResetsWhatTheActiveProfileLetsTheUserChange) {
    BootWith(R"({"qex": {}})");
    // The two flags tell whether the equalizer preset is reset and whether the volume leveler is
    // too. Movie loses only the preset, and Dynamic loses nothing. Game depends on the edition:
    // the gaming one resets both, the mainstream one only the preset.
    const std::tuple<const char*, ProfileType, bool, bool> cases[]{
        {"mainstream", ProfileType::Movie, true, false},    {"mainstream", ProfileType::Game, true, false},
        {"gaming", ProfileType::Game, true, true},          {"mainstream", ProfileType::Custom3, true, true},
        {"mainstream", ProfileType::Dynamic, false, false},
    };
    for (const auto& [sku, profile, resetsIeq, resetsAll] : cases) {
        SCOPED_TRACE(Format("{} {}", sku, profile));
        ChangeDriver([name = sku](auto& driver) { driver.Sku = name; });
        const auto gateway = Started();
        gateway->SetActiveProfile(profile);
        // Both settings are first moved away from their reset values, since otherwise a reset that
        // did nothing would look like one that worked.
        gateway->SetIeq(IntelligentEqualizerType::Warm);
        gateway->SetVolumeLevelerEnable(true);
        gateway->ResetActiveProfile();
        EXPECT_EQ(gateway->Ieq() == IntelligentEqualizerType::Off, resetsIeq);
        EXPECT_EQ(!gateway->VolumeLevelerEnable(), resetsAll);
    }
}

TEST_F(QexPropertiesTest, ListsEndpointsAsFarAsTheyCanBeRead) {
    BootWith(MACHINE);
    const auto gateway = Started();
    const AudioConfiguration::AudioEndpointStub withoutGuid;
    // An endpoint without a GUID and a null pointer are both answered with false and do not throw.
    EXPECT_FALSE(gateway->IsQexProcessingSupported(&withoutGuid));
    EXPECT_FALSE(gateway->IsQexProcessingSupported(nullptr));

    EXPECT_FALSE(gateway->HasDualEndpoint()) << "the headphones that are plugged in are not the driver's";
    // Index 1 is the headset "jack", which belongs to the driver but was unplugged. Together with
    // the speakers it makes the second endpoint.
    ChangeMachine([](auto& machine) { machine.Endpoints[1].Plugged = true; });
    EXPECT_TRUE(gateway->HasDualEndpoint());

    SetProperty("available_audio_mirroring_devices", "x," + ToUpper(GuidOf("speakers")));
    // The middle entry matches no endpoint and causes the one tracked failure. The speakers, read
    // before it, are still returned, so a failure costs part of the list and not all of it.
    SetProperty("all_endpoint_guid", Format(R"(["{}","unknown","{}"])", GuidOf("speakers"), GuidOf("usb")));
    EXPECT_THAT(gateway->Endpoints(),
                ElementsAre(QexEndpoint{"Speakers", "speakers", GuidOf("speakers"),
                                        Platform::EndpointFormFactor::Speakers, 4, 0, true, true, true}));
    EXPECT_EQ(Logged("to track: RPC failure while getting all QEX endpoints"), 1);
}

TEST_F(QexPropertiesTest, TellsHeadphonesByPropertiesAndElseByScanning) {
    BootWith(MACHINE);
    // The client refuses index 0 in this whole test, and the expected answers have to hold
    // regardless.
    Client->FailingCall = "GetEndpointData";
    // The way of telling changes at 3.20700. The USB device shows the difference: it counts as
    // headphones from that version on and not at 3.20699.9.9, while the other two get the same
    // answer both ways.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"3.20700.0.0", "speakers", false}, {"3.20700.0.0", "worn", true}, {"3.20700.0.0", "usb", true},
        {"3.20699.9.9", "speakers", false}, {"3.20699.9.9", "worn", true}, {"3.20699.9.9", "usb", false},
    };
    for (const auto& [version, endpoint, isHeadphones] : cases) {
        SetVersion(version);
        ChangeMachine([id = endpoint](auto& machine) { machine.DefaultEndpointId = id; });
        EXPECT_EQ(Started()->IsHeadphonePlugin(), isHeadphones) << version << ' ' << endpoint;
    }

    SetVersion("3.20700.0.0");
    const auto gateway = Started();
    // Index 2 is the USB device. Once it is marked as the driver's own, it no longer counts as
    // headphones merely for being external.
    ChangeMachine([](auto& machine) { machine.Endpoints[2].Qex = true; });
    EXPECT_FALSE(gateway->IsHeadphonePlugin()) << "a USB device that the driver processes is what it says";

    ChangeMachine([](auto& machine) { machine.DefaultEndpointId = "worn"; });
    // Properties that are not valid JSON are logged once, and the worn headphones are still
    // recognised.
    SetProperty("endpoint_properties", "{broken");
    EXPECT_TRUE(gateway->IsHeadphonePlugin());
    EXPECT_EQ(Logged("Error _getActiveEndpointFormFactor: RPC Exception"), 1);
}

TEST_F(QexPropertiesTest, APostureCountsOnlyWithAnIcon) {
    BootWith(MACHINE);
    const auto gateway = Started();
    EXPECT_EQ(gateway->DeviceModeData(), (DeviceModeData{true, DeviceMode::DesktopPortraitBent, "bent.png"}));
    // None of these modes yields an icon, and then the whole record is the default, not just the
    // icon.
    for (const int mode : {0, 3, 22}) {
        ChangeDriver([&](auto& driver) { driver.DeviceMode = mode; });
        EXPECT_EQ(gateway->DeviceModeData(), DeviceModeData());
    }
    // Totals over the three modes: one reports an empty icon, one an RPC exception, and the
    // remaining one neither.
    EXPECT_EQ(Logged("to track: Qex RPC server support Device Mode, but the device mode icon loaded is empty."), 1);
    EXPECT_EQ(Logged("to track: RPC exception while getting QexRpcGateway.DeviceModeData"), 1);
}

} // namespace
} // namespace Orvex::Common::QexUtilities
