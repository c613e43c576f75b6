#include "Orvex.Common/AudioConfiguration/Managers/OemEditionProfileManagers.h"
#include "Orvex.Common/QexUtilities/QexEvents.h"
#include "ProfileFixture.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using enum ProfileType;
using namespace std::chrono_literals;

using ProfileManagerTest = ProfileFixture;

constexpr auto GAMING = R"("sku": "OrvexVolaroForGaming")";

/// Its user gains are not those that its processing gains would give.
ProfileParameters CustomProfile() {
    ProfileParameters profile(Custom1);
    profile.CustomEqualizerSettings = Equalizer(std::vector(20, 12), std::vector(10, 34), 100);
    profile.IsSurroundVirtualizerEnabled = false;
    profile.IsDialogueEnhancerEnabled = false;
    profile.IsVolumeLevelerEnabled = true;
    return profile;
}

struct EditionCase {
    const char* Name;
    std::optional<std::string> Qex;
    std::vector<ProfileType> Offered;
    std::vector<GamingSubProfileType> SubProfiles;
};

using ProfileEditionTest = Table<ProfileFixture, EditionCase>;
INSTANTIATE_TEST_SUITE_P(
    , ProfileEditionTest,
    testing::Values(EditionCase{"NoDriver", std::nullopt, {Game, Movie, Music, Voice, Custom1, Custom2, Custom3}},
                    EditionCase{"Spatial", "", {Dynamic, Game, Movie, Music, Voice, Custom1, Custom2, Custom3}},
                    EditionCase{"FullDsp",
                                R"("properties": {"full_dsp_support": "true"})",
                                {Game, Movie, Music, Voice, Custom1, Custom2, Custom3}},
                    EditionCase{"Audio",
                                R"("sku": "OrvexAudioPremium")",
                                {Dynamic, Game, Movie, Music, Voice, Custom1, Custom2, Custom3}},
                    EditionCase{"Gaming",
                                GAMING,
                                {Dynamic, Game, Movie, Music, Voice, Custom1},
                                {GamingSubProfileType::Fps, GamingSubProfileType::Racing, GamingSubProfileType::Rpg,
                                 GamingSubProfileType::Rts}}),
    ProfileEditionTest::NameOf);

TEST_P(ProfileEditionTest, EveryProfileOnOfferComesBackAsItWasSet) {
    Start({.Qex = GetParam().Qex});
    EXPECT_EQ(Profiles().GetAvailableProfiles(), GetParam().Offered);
    EXPECT_EQ(Profiles().GetAvailableGameSubProfiles(), GetParam().SubProfiles);

    for (const auto type : GetParam().Offered) {
        Profiles().SetProfile(ProfileParameters(type));
        EXPECT_EQ(Profiles().GetProfile().value().Type, type);
    }
    for (const auto& profile : {Profile(R"({"Type": "Music", "IntelligentEqualizerType": "Warm"})"), CustomProfile()}) {
        Profiles().SetProfile(profile);
        EXPECT_EQ(Profiles().GetProfile(), profile);
    }
}

TEST_P(ProfileEditionTest, ASetEndsTestModeAndReportsWhatItCannotStore) {
    Start({.Qex = GetParam().Qex});
    Profiles().StoreTestModeFlag(true);
    EXPECT_TRUE(Profiles().GetTestModeFlag());
    EXPECT_THROW(Profiles().SetProfile(std::nullopt), Exception);
    EXPECT_FALSE(Profiles().GetTestModeFlag());

    BreakSettings();
    EXPECT_THAT(
        [] { Profiles().SetProfile(ProfileParameters(Music)); },
        testing::ThrowsMessage<ProfileManagerStorageException>(testing::StrEq("Could not store profile parameters")));
    EXPECT_THROW(Profiles().UpdateProfile(ProfileParameters(Music)), ProfileManagerStorageException);
    EXPECT_THROW(Profiles().StoreTestModeFlag(true), ProfileManagerStorageException);
}

TEST_F(ProfileManagerTest, TheDriverWinsOnlyWhileProcessingIsOn) {
    Start({.Qex = ""});
    Profiles().SetProfile(CustomProfile());

    Driver().SetGeqLevels(std::vector(20, -7));
    EXPECT_EQ(Profiles().GetProfile().value().CustomEqualizerSettings.value().GetUser10Gain(3), -7);
    EXPECT_EQ(Settings().GetProfileParameters(), Profiles().GetProfile());

    Driver().SetOrvexEnable(false);
    Profiles().SetProfile(ProfileParameters(Voice));
    EXPECT_EQ(Driver().ActiveProfile(), Custom1);
    EXPECT_EQ(Profiles().GetProfile(), ProfileParameters(Voice));
}

TEST_F(ProfileManagerTest, AbsentSettingsLeaveTheDriversSwitchesAndTheStoredEqualizerAlone) {
    Start({.Qex = ""});
    Profiles().SetProfile(CustomProfile());

    Profiles().SetProfile(ProfileParameters(Custom1));

    EXPECT_TRUE(Driver().VolumeLevelerEnable());
    EXPECT_EQ(Settings().GetUserGraphicEqualizerSettings(Custom1), CustomProfile().CustomEqualizerSettings);
}

TEST_F(ProfileManagerTest, PerformanceModeNeedsBothTheDriversSettingsAndTheUsersChoice) {
    Start({.Qex = GAMING});
    auto game = Profile(
        R"({"Type": "Game", "GamingSubProfile": "Rts", "IntelligentEqualizerType": "Off", "IsPerformanceMode": false,
        "IsSurroundVirtualizerEnabled": false, "IsDialogueEnhancerEnabled": false, "IsVolumeLevelerEnabled": false})");
    Profiles().SetProfile(game);
    EXPECT_EQ(Profiles().GetProfile(), game);

    game.IsPerformanceMode = true;
    Profiles().SetProfile(game);
    EXPECT_EQ(Profiles().GetProfile(), game);

    Driver().SetVolumeLevelerEnable(true);
    EXPECT_EQ(Profiles().GetProfile().value().IsPerformanceMode, false);

    auto& manager = dynamic_cast<OemGamingProfileManager&>(Profiles());
    EXPECT_EQ(manager.GetGameSubProfile(), GamingSubProfileType::Rts);
    manager.ResetQexProfile();
    EXPECT_EQ(Settings().GetPerformanceMode(), std::nullopt);
}

TEST_F(ProfileManagerTest, ADriverThatRefusesFailsTheSetButTheProfileIsStored) {
    Start({.Qex = GAMING});

    EXPECT_THROW(Profiles().SetProfile(ProfileParameters(Custom3)), Exception);
    EXPECT_EQ(Settings().GetProfileParameters(), ProfileParameters(Custom3));
}

TEST_F(ProfileManagerTest, ABurstOfDriverEventsGivesOneNotification) {
    Start({.Qex = GAMING});
    std::vector<int> values;
    Profiles().ProfileConfigUpdated().Subscribe(
        [&](const std::any& value) { values.push_back(std::any_cast<int>(value)); });

    Driver().QexEvents().ActiveProfileChanged.Raise(3);
    Clock().Advance(299ms);
    Driver().QexManagerEvents().VolumeLevelerValueChanged.Raise(0.5F);
    Clock().Advance(299ms);
    EXPECT_THAT(values, testing::IsEmpty());

    Clock().Advance(1ms);
    EXPECT_THAT(values, testing::ElementsAre(3));
}

struct AfterSetCase {
    const char* Name;
    Rig Machine;
    std::size_t Writes;
    std::size_t Reports;
    bool ReachesDriver = true;
};

constexpr auto OLD_DRIVER = R"("version": "3.20800.0.0")";
constexpr auto OLD_AND_OFF = R"("version": "3.20800.0.0", "enabled": false)";
constexpr auto JUST_RECENT_AND_OFF = R"("version": "3.20900.0.0", "enabled": false)";
constexpr auto OUR_FORMAT = R"({"id": "speakers", "format": "headphones"})";

using AfterSetTest = Table<ProfileFixture, AfterSetCase>;
INSTANTIATE_TEST_SUITE_P(
    , AfterSetTest,
    testing::Values(
        AfterSetCase{"NoDriver", {}, 1, 0, false},
        AfterSetCase{"NoDriverNoZorp", {.Endpoints = OUR_FORMAT, .System = R"("zorp": false)"}, 0, 1, false},
        AfterSetCase{"RecentDriver", {.Qex = ""}, 0, 0}, AfterSetCase{"OldDriver", {.Qex = OLD_DRIVER}, 1, 0},
        AfterSetCase{
            "OldDriverNoZorp", {.Qex = OLD_DRIVER, .Endpoints = OUR_FORMAT, .System = R"("zorp": false)"}, 0, 1},
        AfterSetCase{"PartnerHeadset", {.Qex = "", .Endpoints = Rig::HEADSET}, 1, 0},
        AfterSetCase{"TunedMonitor", {.Qex = "", .Endpoints = Rig::MONITOR}, 1, 0},
        AfterSetCase{"NoEndpoint", {.Qex = "", .Endpoints = ""}, 0, 0},
        AfterSetCase{"NoEndpointOldDriver", {.Qex = OLD_DRIVER, .Endpoints = ""}, 1, 0},
        AfterSetCase{"ProcessingOff",
                     {.Qex = JUST_RECENT_AND_OFF, .Endpoints = R"({"id": "speakers", "format": "home-theater"})"},
                     0,
                     1,
                     false},
        AfterSetCase{"ProcessingIsSwitchedOn", {.Qex = JUST_RECENT_AND_OFF, .Endpoints = OUR_FORMAT}, 0, 0},
        AfterSetCase{"OldDriverIsNotSwitchedOn", {.Qex = OLD_AND_OFF, .Endpoints = OUR_FORMAT}, 1, 0, false}),
    AfterSetTest::NameOf);

TEST_P(AfterSetTest, TheRendererHearsOfIt) {
    Start(GetParam().Machine);

    Profiles().SetProfile(ProfileParameters(Music));

    EXPECT_EQ(Logged("Writing runtime parameters for OMBRA"), GetParam().Writes);
    EXPECT_EQ(Logged("Reporting configuration changed"), GetParam().Reports);
    EXPECT_EQ(Logged("Error when writing"), 0);
    EXPECT_EQ(GetParam().Machine.Qex && Driver().ActiveProfile() == Music, GetParam().ReachesDriver);
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
