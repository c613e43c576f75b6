#include "base/Signal.h"
#include "platform/MediaDevices.h"
#include "platform/SpatialAudio.h"
#include "support/EndpointFixture.h"
#include "support/Eventually.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
namespace Subtype = Platform::SpatialAudioFormatSubtype;

constexpr std::string_view OPTICAL = "5800ee11-02a6-4573-a404-fbedc40fd4eb";

class ActiveEndpointTest : public Testing::EndpointFixture {
protected:
    void BootPc() {
        BootEndpoints(R"({"endpoints": [{"id": "a"}, {"id": "b"}, {"id": "c"}], "defaultEndpoint": "a"})");
        _manager->ActiveEndpointChanged().Subscribe([this](const Endpoint& active) { _heard.push_back(IdOf(active)); });
        Captured().Clear();
    }

    void SetDefault(const std::string& id) const {
        ChangeMachine([&](auto& machine) { machine.DefaultEndpointId = id; });
    }

    void ConnectGamepad() const {
        ChangeMachine([](auto& machine) { machine.Gamepads.emplace_back(); });
    }

    static void SetFormat(std::string_view id, std::string_view subtype) {
        Platform::Current().SpatialAudio->GetForDeviceId(id)->SetDefaultSpatialAudioFormatAsync(subtype);
    }

    std::size_t Computations() const { return Logged("Updating active audio endpoint"); }

    std::vector<std::string> _heard;
};

TEST_F(ActiveEndpointTest, APcWithoutADefaultDeviceHasNone) {
    BootEndpoints(R"({"endpoints": [{"id": "a"}]})");
    EXPECT_EQ(ActiveId(), "none");
    EXPECT_EQ(Logged("Active endpoint changed"), 0);
}

TEST_F(ActiveEndpointTest, ABurstOfDefaultChangesIsDecidedOnce300MsAfterItsLast) {
    BootPc();
    for (const auto* id : {"b", "a", "c"}) {
        Clock().Advance(100ms);
        SetDefault(id);
    }
    Clock().Advance(299ms);
    EXPECT_EQ(ActiveId(), "a");
    Clock().Advance(1ms);
    EXPECT_EQ(ActiveId(), "c");
    EXPECT_EQ(Computations(), 1);
    EXPECT_THAT(_heard, ElementsAre("c"));
}

TEST_F(ActiveEndpointTest, NeitherTheOtherRoleNorTheActiveIdStartsAComputation) {
    BootPc();
    SetDefault("b");
    SetDefault("a");
    Platform::Current().MediaDevices->DefaultAudioRenderDeviceChanged().Raise(
        {"c", Platform::AudioDeviceRole::Communications});
    Clock().Advance(1s);
    EXPECT_EQ(Computations(), 0);
}

TEST_F(ActiveEndpointTest, AnotherFormatIsAnnouncedAtTheNextComputation) {
    BootPc();
    ConnectGamepad();
    SetFormat("a", Subtype::WindowsSonic);
    EXPECT_THAT(_heard, testing::IsEmpty());
    ConnectGamepad();
    EXPECT_THAT(_heard, ElementsAre("a"));
}

TEST_F(ActiveEndpointTest, TheLastRemovalIsDecidedBeforeItIsAnnouncedAndAReturnAtOnce) {
    BootPc();
    SetPlugged("b", false);
    SetPlugged("c", false);
    _manager->EndpointRemoved().Subscribe([&](const Endpoint& gone) { _heard.push_back("removed " + gone->Id()); });
    SetPlugged("a", false);
    SetPlugged("a", true);
    EXPECT_THAT(_heard, ElementsAre("none", "removed a", "a"));
}

TEST_F(ActiveEndpointTest, AFailingSubscriberReachesOnlyACallerThatWaitsAndReleasesThePermit) {
    BootPc();
    const auto announced = std::make_shared<Signal>();
    _manager->ActiveEndpointChanged().Subscribe([announced](const Endpoint& active) {
        if (IdOf(active) == "c") {
            announced->Complete();
        }
        throw Exception("subscriber");
    });
    SetDefault("b");
    Clock().Advance(300ms);
    SetDefault("c");
    // The refresh reports "b" again, and its arrival has a worker decide as well: held back until the change has been
    // announced, that worker cannot be the one to find it.
    _manager->EndpointAdded().Subscribe(
        [announced](const auto&) { EXPECT_TRUE(Testing::Eventually([&] { return announced->IsComplete(); })); });
    EXPECT_THROW(_manager->RefreshAudioEndpoints(), Exception);
    // Each arrival waits for the permit, so the enumeration ends only if the failed announcement released it; the
    // arrival of "c" then decides once more.
    EXPECT_TRUE(Testing::Eventually([&] { return Logged("Enumeration complete event") == 1; }));
    EXPECT_EQ(Computations(), 3);
    EXPECT_EQ(ActiveId(), "c");
}

TEST_F(ActiveEndpointTest, AConsoleWithoutEndpointsUsesItsOpticalOutput) {
    BootEndpoints(R"({"system": {"family": "Windows.Xbox"}})");
    EXPECT_EQ(ActiveId(), OPTICAL);
}

TEST_F(ActiveEndpointTest, AConsoleTurnsToAHeadsetThatArrivesAlsoWhenASubscriberFails) {
    BootEndpoints(Testing::ExampleMachine("console"));
    _manager->EndpointAdded().Subscribe([](const auto&) { throw Exception("subscriber"); });
    SetPlugged("headset", true);
    EXPECT_EQ(ActiveId(), "headset");
}

TEST_F(ActiveEndpointTest, TheConsolePrefersAHeadsetThenTheOutputThatCarriesOurFormat) {
    BootEndpoints(Testing::ExampleMachine("console"));
    const struct {
        bool HasHeadset;
        bool HasHdmi;
        std::string_view HdmiFormat;
        std::string_view OpticalFormat;
        std::string_view Expected;
    } cases[] = {
        {true, true, Subtype::OrvexVolaroForHomeTheater, Subtype::OrvexVolaroForHeadphones, "headset"},
        {false, true, Subtype::OrvexVolaroForHomeTheater, Subtype::OrvexVolaroForHeadphones, "tv"},
        {false, true, Subtype::OrvexVolaroForHeadphones, Subtype::OrvexVolaroForHeadphones, "tv"},
        {false, true, Subtype::WindowsSonic, Subtype::OrvexVolaroForHeadphones, OPTICAL},
        {false, true, Subtype::Off, Subtype::OrvexVolaroForHomeTheater, "tv"},
        {false, false, Subtype::OrvexVolaroForHomeTheater, Subtype::Off, OPTICAL},
    };
    for (const auto& row : cases) {
        SetPlugged("headset", true);
        SetFormat("tv", row.HdmiFormat);
        SetFormat(OPTICAL, row.OpticalFormat);
        SetPlugged("tv", row.HasHdmi);
        SetPlugged("headset", row.HasHeadset);
        EXPECT_EQ(ActiveId(), row.Expected) << "row " << &row - cases;
    }
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
