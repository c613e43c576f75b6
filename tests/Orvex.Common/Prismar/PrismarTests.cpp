/*
 * Covers the messages exchanged with the Prismar companion app and the gateways built on them. The
 * first two tests parse and build messages without a machine. The others boot a simulated PC or
 * console and open a manager, on the PC against a scripted peer that plays the companion behind a
 * socket. The companion's version is asked for first and decides what else may be sent, while a
 * console chooses among HDMI display modes instead.
 */
#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/Contract/Prismar/PrismarCommands.h"
#include "Orvex.Common/Contract/Prismar/PrismarResponses.h"
#include "Orvex.Common/Contract/PropertySetConversionException.h"
#include "Orvex.Common/Prismar/HdmiDisplayInfoWrapper.h"
#include "Orvex.Common/Prismar/PrismarGatewayManager.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "support/MachineFixture.h"
#include "support/ScriptedPeer.h"

namespace Orvex::Common::Prismar {
namespace {

using Contract::Prismar::GetPictureModeListResponse;
using testing::ElementsAre;
using Testing::ScriptedPeer;

constexpr auto ACCESS = "OrvexLaboratories.PrismarAccess_k4q7mxw2pz9ha";
constexpr auto HDR = "OrvexLaboratories.PrismarHDR_k4q7mxw2pz9ha";

TEST(PictureModeList, EntriesAreNumberedFromZeroOrOneAndTheCountIsNotTrusted) {
    // Places three entries starting at the given number. The last is a number instead of text and
    // is read as an empty mode.
    const auto list = [](int first, int count, int current) {
        Platform::ValueSet set{{"Status", "OK"}, {"Result", count}, {"Current", current}};
        set.Set("Entry_" + std::to_string(first), "PX_Dark");
        set.Set("Entry_" + std::to_string(first + 1), "PX_LUMO");
        set.Set("Entry_" + std::to_string(first + 2), 7);
        return GetPictureModeListResponse(set);
    };
    for (const int first : {0, 1}) {
        EXPECT_THAT(list(first, 3, 2).Modes().value(), ElementsAre("PX_Dark", "PX_LUMO", ""));
        // Current counts from one however the entries are numbered, so 2 means the second entry in
        // both lists.
        EXPECT_EQ(list(first, 3, 2).Current(), "PX_LUMO");
    }
    // Only three entries are present, so a claimed count of two thousand million must end as a
    // conversion error.
    EXPECT_THROW(list(0, 2'000'000'000, 1), Contract::PropertySetConversionException);
    EXPECT_THROW(list(0, 3, 4), IndexOutOfRangeException);
    EXPECT_EQ(GetPictureModeListResponse({{"Status", "Busy"}}).Error(), "Prismar app service returned error: Busy");
}

TEST(PrismarMessages, AnAnswerThatIsNotOkKeepsItsDefaultsAndAModeIsKnownOnlyByItsExactText) {
    using namespace Contract::Prismar;
    EXPECT_EQ(SetPictureModeCommand(PictureMode::Lumo).Payload(),
              (Platform::ValueSet{{"Command", "SetPictureMode"}, {"Data", "PX_LUMO"}}));
    // None has no text in the protocol, so no command can be built for it.
    EXPECT_THROW(SetPictureModeCommand(PictureMode::None).Payload(), KeyNotFoundException);

    // Every field holds a value that would be accepted with status OK. Since the status is Busy,
    // none of them may be read, and the members keep -1, no mode and position 0.
    const Platform::ValueSet busy{{"Status", "Busy"}, {"Version", 3}, {"Result", 1}, {"Data", "PX_Dark"}};
    const PlayerActiveResponse player(busy);
    EXPECT_FALSE(player.Succeeded());
    EXPECT_EQ(player.Error(), "Prismar app service returned error: Busy");
    EXPECT_FALSE(player.IsActive());
    EXPECT_EQ(player.LastPing(), -1);
    EXPECT_EQ(SystemVersionResponse(busy).VersionNumber(), -1);
    EXPECT_EQ(GetSetPictureModeResponse(busy).PictureMode(), std::nullopt);
    EXPECT_EQ(GetSetPictureModeResponse(busy).ArrayPosition(), 0);

    const PlayerActiveResponse other({{"Status", "OK"}, {"Result", 2}, {"Data", 7}});
    // Only a Result of 1 means active. The ping in Data is still taken over.
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(other.LastPing(), 7);
    EXPECT_EQ(GetSetPictureModeResponse({{"Status", "OK"}, {"Data", "PX_Vivid"}, {"Result", 2}}).PictureMode(),
              PictureMode::Vivid);

    // In turn: no status, a mode in the wrong case, a position given as text and a status that is
    // not text. Each must fail as a whole instead of giving a half-filled response.
    const Platform::ValueSet nonsense[] = {
        {{"Data", "PX_Dark"}, {"Result", 0}},
        {{"Status", "OK"}, {"Data", "px_dark"}, {"Result", 0}},
        {{"Status", "OK"}, {"Data", "PX_Dark"}, {"Result", "0"}},
        {{"Status", 1}},
    };
    for (const auto& set : nonsense) {
        EXPECT_THROW(GetSetPictureModeResponse{set}, Contract::PropertySetConversionException);
    }
}

class Prismar : public Testing::MachineFixture {
protected:
    // Each call builds a new manager with its own system information, but all of them share Hdmi,
    // so a test can subscribe to it directly.
    std::shared_ptr<IPrismarGatewayManager> Open() const {
        return PrismarGatewayManagerFactory::CreatePrismarGatewayManager(
            MakeService<SystemInfoHelper>(std::make_shared<BasicSystemInfoAggregator>()), Hdmi);
    }

    // Makes the package known to the machine without starting anything. An installed app that
    // nobody answers for is a separate case below.
    void Install(const char* family) const {
        ChangeMachine([&](Host::MachineDescription& machine) { machine.Packages.emplace_back(family); });
    }

    /// A companion of this API version, which shows any mode that it is asked for but Vivid.
    ScriptedPeer Companion(const char* family, int version) const {
        // The socket path comes from the package family, so the peer is found only under the name
        // that was installed. One reply serves the version, mode and player commands alike, as
        // each reads just the fields it needs.
        return {Context().Home.SocketPath(family), ScriptedPeer::Answering([=](const JsonValue& message) -> JsonValue {
                    if (message["Command"] == "GetPictureModeList") {
                        return {{"Status", "OK"}, {"Result", 1}, {"Entry_1", "PX_LUMO"}, {"Current", 1}};
                    }
                    const auto mode = message.value("Data", "PX_Bright");
                    // A request without a mode is answered with PX_Bright. Vivid is answered with
                    // PX_Dark, which the gateway has to treat as a refusal.
                    const auto data = message["Command"] == "PlayerActive"
                                          ? JsonValue(5)
                                          : JsonValue(mode == "PX_Vivid" ? "PX_Dark" : mode);
                    return {{"Status", "OK"}, {"Version", version}, {"Result", 1}, {"Data", data}};
                })};
    }

    std::shared_ptr<HdmiDisplayInfoWrapper> Hdmi = std::make_shared<HdmiDisplayInfoWrapper>();
};

TEST_F(Prismar, OnlyWhatTheCompanionsVersionOffersIsSent) {
    Boot();
    Install(ACCESS);
    // Each step up to version 4 adds one message: the version alone, then the picture mode, the
    // player state and the list of modes. The list moves the default from Bright to Lumo. Version
    // 5 behaves like 4. Version 6 is not supported, so nothing follows the version request.
    const struct {
        int Version;
        std::optional<PictureMode> Mode;
        std::optional<bool> IsPlayerActive;
        PictureMode Default;
        std::size_t Messages;
    } cases[] = {
        {1, {}, {}, PictureMode::Bright, 1},
        {2, PictureMode::Bright, {}, PictureMode::Bright, 2},
        {3, PictureMode::Bright, true, PictureMode::Bright, 3},
        {4, PictureMode::Bright, true, PictureMode::Lumo, 4},
        {5, PictureMode::Bright, true, PictureMode::Lumo, 4},
        {6, {}, {}, PictureMode::Bright, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Version);
        // Declared before the manager, so the peer is still there while the manager is destroyed.
        // It then frees the socket path for the next round.
        const auto companion = Companion(ACCESS, expected.Version);
        const auto manager = Open();
        EXPECT_EQ(manager->Flavor(), PrismarFlavor::PcPrismarAccess);
        EXPECT_EQ(manager->VersionNumber(), expected.Version);
        EXPECT_EQ(manager->GetPictureMode(), expected.Mode);
        EXPECT_EQ(manager->IsPlayerActive(), expected.IsPlayerActive);
        EXPECT_EQ(manager->DefaultPictureMode(), expected.Default);
        EXPECT_EQ(companion.Messages().size(), expected.Messages);
        EXPECT_EQ(companion.Openings().at(0)["open"], "com.orvex.pxappservice");
    }
    EXPECT_EQ(Logged("Unsupported Prismar version"), 1);
}

TEST_F(Prismar, AModeIsAnnouncedWhenItChangesOrIsSet) {
    Boot();
    Install(HDR);
    const auto companion = Companion(HDR, 3);
    const auto manager = Open();
    EXPECT_EQ(manager->Flavor(), PrismarFlavor::PcPrismarHdr);
    EXPECT_TRUE(manager->IsType<IPrismarPcGateway>());
    std::vector<PictureMode> announced;
    manager->PictureModeChanged().Subscribe([&](PictureMode mode) { announced.push_back(mode); });

    // The first read announces Bright and the second finds no change. Setting Bright announces it
    // again although it was already shown. Vivid comes back as Dark and None cannot be sent, so
    // neither is announced, which leaves two entries.
    manager->GetPictureMode();
    manager->GetPictureMode();
    EXPECT_EQ(manager->SetPictureMode(PictureMode::Bright), true);
    EXPECT_EQ(manager->SetPictureMode(PictureMode::Vivid), false);
    EXPECT_EQ(manager->SetPictureMode(PictureMode::None), std::nullopt);
    EXPECT_THAT(announced, ElementsAre(PictureMode::Bright, PictureMode::Bright));
}

TEST_F(Prismar, AConnectionThatDidNotOpenIsDroppedAndTriedAgain) {
    Boot();
    EXPECT_EQ(Open()->Flavor(), PrismarFlavor::PcPrismarNoApp);

    // With the package installed but no peer listening, the flavor falls from "no app" to None,
    // since the connection fails to open.
    Install(HDR);
    EXPECT_EQ(Open()->Flavor(), PrismarFlavor::None);
    EXPECT_FALSE(Open()->IsEnabled());

    // The companion lives only until the lambda returns. The manager is left with a connection
    // that did open but whose peer has gone.
    const auto manager = [&] {
        const auto companion = Companion(HDR, 2);
        return Open();
    }();
    manager->DeleteAppServiceConnection();
    // With the connection deleted, this call tries to open a new one and fails. The failure must
    // not stick, as the same manager succeeds below once a companion listens again.
    EXPECT_EQ(manager->GetPictureMode(), std::nullopt);
    EXPECT_FALSE(manager->IsEnabled());

    const auto companion = Companion(HDR, 2);
    EXPECT_EQ(manager->GetPictureMode(), PictureMode::Bright);
    EXPECT_TRUE(manager->IsEnabled());
}

TEST_F(Prismar, NonsenseFromTheCompanionGivesNoAnswer) {
    Boot();
    Install(ACCESS);
    const std::pair<JsonValue, const char*> cases[] = {
        {{{"Status", "OK"}, {"Data", "px_dark"}, {"Result", 0}}, "Unable to parse following response:\n\tStatus: OK"},
        {{{"Status", "Busy"}}, "Send message status not OK"},
        {{{"Data", "PX_Dark"}}, "Update picture mode and player state failed"},
    };
    for (const auto& [nonsense, line] : cases) {
        const ScriptedPeer companion(
            Context().Home.SocketPath(ACCESS), ScriptedPeer::Answering([answer = nonsense](const JsonValue& message) {
                // The version request gets a proper answer, because otherwise opening would fail
                // and the nonsense would never reach the picture mode.
                return message["Command"] == "SystemVersion" ? JsonValue{{"Status", "OK"}, {"Version", 2}} : answer;
            }));
        EXPECT_EQ(Open()->GetPictureMode(), std::nullopt);
        EXPECT_EQ(Logged(line), 1) << line;
    }
}

TEST_F(Prismar, AConsoleEndsInTheLastLowLatencyModeThatItAccepts) {
    // Enabling tries the modes in order and keeps the last that works. The 1920 mode, the 50 Hz
    // mode and the one without low latency are the three incompatible ones. 59.94 Hz is accepted,
    // 119.88 Hz fits but is refused by the display, so 59.94 remains.
    Boot(R"({"system": {"family": "Windows.Xbox", "model": "Xbox Series X"}, "hdmiModes": [
        {"width": 1920, "lowLatency": true}, {"width": 3840, "refreshRate": 59.94, "lowLatency": true},
        {"width": 3840, "refreshRate": 119.88, "lowLatency": true, "refused": true},
        {"width": 3840, "refreshRate": 50, "lowLatency": true}, {"width": 3840}]})");
    const auto manager = Open();
    double refreshRate = 0;
    int modeChanges = 0;
    manager->DisplayConfigurationChanged().Subscribe([&](const auto& mode) { refreshRate = mode.value().RefreshRate; });
    Hdmi->DisplayModesChanged().Subscribe([&] { ++modeChanges; });

    EXPECT_TRUE(manager->IsSupported());
    EXPECT_TRUE(manager->Enable());
    EXPECT_TRUE(manager->IsEnabled());
    EXPECT_EQ(refreshRate, 59.94);
    // The refused mode must not be announced, so a single change is counted.
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(Logged("Switching to PXLL mode failed"), 1);
    EXPECT_EQ(Logged("Display mode incompatible"), 3);
    // A console reports None as its mode, unlike a PC without a connection, which gives no value
    // at all.
    EXPECT_EQ(manager->GetPictureMode(), PictureMode::None);
}

TEST_F(Prismar, TheFirstConsoleModelHasNoGateway) {
    // The display mode offered here would suit, so only the console model can be the reason that
    // no gateway is opened.
    Boot(R"({"system": {"family": "Windows.Xbox", "model": "Xbox One", "consoleModel": 1},
             "hdmiModes": [{"width": 3840, "lowLatency": true}]})");
    const auto manager = Open();
    EXPECT_EQ(Logged("Trying to open Xbox Prismar Gateway on XboxOne"), 1);
    EXPECT_EQ(manager->Flavor(), PrismarFlavor::None);
    EXPECT_FALSE(manager->IsSupported());
    EXPECT_FALSE(manager->Enable());
    EXPECT_EQ(manager->VersionNumber(), -1);
    // Without a gateway, setting a mode answers false and not an empty value.
    EXPECT_EQ(manager->SetPictureMode(PictureMode::Dark), false);
}

} // namespace
} // namespace Orvex::Common::Prismar
