/*
 * Checks how a described machine appears through the platform's device interfaces. Each fixture
 * test installs a description, works through the current platform and compares events, statuses or
 * what was stored in the home. ChangeMachine edits the description while the platform is in use,
 * which raises events and can override a stored spatial format. Device watchers do their work on
 * the context's workers, so a test waits for these before it goes on. The selector test needs no
 * machine and matches plain properties.
 */
#include "host/StandIns/DeviceSelector.h"
#include "host/StandIns/SpatialAudio.h"
#include "platform/Gamepads.h"
#include "platform/MediaDevices.h"
#include "support/MachineFixture.h"

namespace Orvex::Host {
namespace {

using testing::ElementsAre;
using enum Platform::SetDefaultSpatialAudioFormatStatus;
namespace Subtype = Platform::SpatialAudioFormatSubtype;

using DeviceStandInTest = Testing::MachineFixture;

TEST(DeviceSelectorTest, EvaluatesTermsOperatorsAndParentheses) {
    const Platform::DeviceProperties properties{
        {"text", std::string(R"(USB\A (B))")},
        {"flag", false},
        {"{k},0", std::uint32_t{9}},
        {"guid", Guid::TryParse("5800ee11-02a6-4573-a404-fbedc40fd4eb").value()},
        {"list", std::vector<std::string>{"x", "y"}},
    };
    // Text is compared without regard to case, and parentheses inside quotes belong to the value.
    // A name may hold braces and a comma. A list matches if it holds the value, and a missing
    // property is no match. AND binds tighter than OR: the sixth case reads as x OR (y AND z) and
    // is true by x alone, while the parentheses of the last make it true AND false.
    const std::pair<std::string_view, bool> cases[] = {
        {R"q(text:="usb\a (b)")q", true},
        {"flag:=System.StructuredQueryType.Boolean#False AND {k},0:=9", true},
        {"flag:=System.StructuredQueryType.Boolean#True", false},
        {"guid:={5800EE11-02A6-4573-A404-FBEDC40FD4EB}", true},
        {"missing:=x", false},
        {"list:=x OR list:=y AND list:=z", true},
        {"(list:=x OR list:=y) AND list:=z", false},
    };
    for (const auto& [selector, expected] : cases) {
        EXPECT_EQ(MatchesSelector(selector, properties), expected) << selector;
    }
    // A malformed selector throws, unlike one that names a missing property, which is merely
    // false.
    for (const auto* selector : {"", "list", "list:=", "list:=\"x", "(list:=x", "list:=x OR ", "list:=x list:=y"}) {
        EXPECT_THROW(MatchesSelector(selector, properties), ArgumentException) << selector;
    }
}

TEST_F(DeviceStandInTest, AChangeOfTheMachineBecomesEventsInOrder) {
    InstallPlatform(R"({"defaultEndpoint": "a", "gamepads": [{"pid": "1"}, {"pid": "2"}], "displays": [{"id": "a"}],
        "endpoints": [{"id": "a"}, {"id": "b", "plugged": false}, {"id": "c"}, {"id": "d"}]})");
    const auto& platform = Platform::Current();
    // One list collects the events of the watcher, the default endpoint and the gamepads, so their
    // order among each other is checked too.
    std::vector<std::string> events;
    const auto watcher = platform.Devices->CreateWatcher(platform.MediaDevices->GetAudioRenderSelector());
    watcher->Added().Subscribe([&](const auto& record) { events.push_back("+" + record.Id); });
    watcher->Removed().Subscribe([&](const auto& update) { events.push_back("-" + update.Id); });
    watcher->EnumerationCompleted().Subscribe([&] { events.emplace_back("complete"); });
    watcher->Stopped().Subscribe([&] { events.emplace_back("stopped"); });
    platform.MediaDevices->DefaultAudioRenderDeviceChanged().Subscribe(
        [&](const auto& change) { events.push_back(EnumName(change.Role) + " " + change.Id); });
    platform.Gamepads->GamepadRemoved().Subscribe([&](const auto& gamepad) {
        events.push_back("-pad " + std::to_string(gamepad.RawController->HardwareProductId));
    });
    platform.Gamepads->GamepadAdded().Subscribe([&](const auto& gamepad) {
        events.push_back("+pad " + std::to_string(gamepad.RawController->HardwareProductId));
    });

    watcher->Start();
    EXPECT_THROW(watcher->Start(), InvalidOperationException);
    // The first enumeration has to end before the change. It reports a, c and d and then its
    // completion, but not b, which is unplugged.
    Context().Workers->WaitUntilIdle();
    // One edit, and removals are reported before additions. The new channel count of c shows as a
    // removal and an addition, and so does the new product id of the first gamepad. The change to
    // d raises nothing. With a gone, b is the first plugged endpoint and becomes the default,
    // which is told once for each of two roles.
    ChangeMachine([](auto& machine) {
        machine.Endpoints[0].Plugged = false;
        machine.Endpoints[1].Plugged = true;
        machine.Endpoints[2].Channels = 6;
        machine.Endpoints[3].Zorp = false;
        machine.Gamepads[0].Pid = 2;
    });
    watcher->Stop();
    Context().Workers->WaitUntilIdle();
    // The watcher has stopped, so no removal of d may follow. The default is still b, so that
    // event stays away as well.
    ChangeMachine([](auto& machine) { machine.Endpoints[3].Plugged = false; });

    EXPECT_THAT(events, ElementsAre("+a", "+c", "+d", "complete", "-a", "-c", "+b", "+c", "Default b",
                                    "Communications b", "-pad 1", "+pad 2", "stopped"));
}

TEST_F(DeviceStandInTest, RefusesFormatsThatAnOutputDoesNotTake) {
    InstallPlatform(R"({"endpoints": [{"id": "a", "refuses": ["speakers"]}, {"id": "flat", "spatial": false}]})");
    const auto set = [](std::string_view id, std::string_view subtype) {
        return Platform::Current().SpatialAudio->GetForDeviceId(id)->SetDefaultSpatialAudioFormatAsync(subtype);
    };
    EXPECT_EQ(set("a", Subtype::OrvexVolaroForSpeakers), NotSupportedOnAudioEndpoint);
    EXPECT_EQ(set("a", "{8F3BBD02-6BBE-4B60-9F8B-406837CE466F}"), NotSupportedOnAudioEndpoint);
    EXPECT_EQ(set("flat", Subtype::WindowsSonic), NotSupportedOnAudioEndpoint);
    // Turning spatial sound off works even on an output that has none to offer.
    EXPECT_EQ(set("flat", Subtype::Off), Succeeded);
    EXPECT_EQ(set(Platform::OPTICAL_OUTPUT_DEVICE_ID, Subtype::WindowsSonic), NotSupportedOnAudioEndpoint);
}

TEST_F(DeviceStandInTest, AFormatOutlastsUnpluggingButNotAnEditOfTheDescribedOne) {
    InstallPlatform(R"({"endpoints": [{"id": "a"}]})");
    // Reads from the home with the description of the moment, so each call sees the latest edit.
    const auto stored = [&] {
        return ReadSpatialFormat(Context().Home, Context().Machine->Description()->Endpoints[0]);
    };
    Platform::Current().SpatialAudio->GetForDeviceId("a")->SetDefaultSpatialAudioFormatAsync(
        "{a0d10001-5e7a-4c1b-9f30-6f7276657801}");
    ChangeMachine([](auto& machine) { machine.Endpoints[0].Plugged = false; });
    EXPECT_EQ(stored(), Subtype::OrvexVolaroForHeadphones);
    // A new described format replaces the one that was set. Off is tried as well, since it must
    // count as a described format and not as the lack of one.
    for (const auto format : {Subtype::WindowsSonic, Subtype::Off}) {
        ChangeMachine([&](auto& machine) { machine.Endpoints[0].Format = format; });
        EXPECT_EQ(stored(), format);
    }
}

TEST_F(DeviceStandInTest, KeepsTheLastTwentyConfigurationReports) {
    InstallPlatform();
    for (int report = 1; report <= 22; ++report) {
        Platform::Current().SpatialAudio->ReportConfigurationChangedAsync(std::to_string(report));
    }
    // Of 22 reports the first two are dropped, which leaves 3 to 22 with the oldest in front.
    const auto changes = ReadConfigurationChanges(Context().Home);
    ASSERT_EQ(changes.size(), 20);
    EXPECT_EQ(changes.front(), "3");
    EXPECT_EQ(changes.back(), "22");
}

} // namespace
} // namespace Orvex::Host
