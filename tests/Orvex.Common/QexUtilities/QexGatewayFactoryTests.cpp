/*
 * Checks which gateway the factory picks for a driver's edition, version and state, and that the
 * connection it opens to find out is closed again. The tests edit the driver, create a gateway and
 * look at its name, its marks and the client's counters. A driver that is stopped, unknown or
 * badly described leads to the stub and not to an exception.
 */
#include "GatewayFixture.h"
#include "Orvex.Common/AudioConfiguration/ProfileParametersFactory.h"
#include "Orvex.Common/QexUtilities/IQexAudioRpcGateway.h"

namespace Orvex::Common::QexUtilities {
namespace {

using QexGatewayFactoryTest = GatewayFixture;

// The audio and gaming marks need both the flag and the matching interface, so a gateway that
// claims an edition without implementing it loses its mark and fails the comparison.
std::string MarksOf(const IQexGateway& gateway) {
    const std::pair<bool, const char*> marks[]{
        {gateway.IsQexVolaroSku(), "volaro "},
        {gateway.IsQexZeltSku(), "zelt "},
        {gateway.IsQexAudioSku() && dynamic_cast<const IQexAudioRpcGateway*>(&gateway), "audio "},
        {gateway.IsQexGamingSku() && dynamic_cast<const IQexGamingRpcGateway*>(&gateway), "gaming "},
    };
    std::string text;
    for (const auto& [isSo, name] : marks) {
        text += isSo ? name : "";
    }
    return text;
}

TEST_F(QexGatewayFactoryTest, ChoosesByEditionAndVersionAndAlwaysClosesTheProbe) {
    BootWith(R"({"qex": {}})");
    // An edition may be given by name, by short name or by number, and case matters: "orvexvolaro"
    // yields the stub. Audio editions need 3.20700, so 3.20699.9.9 yields the stub too.
    const struct {
        const char *Sku, *Version, *Name, *Marks;
    } cases[]{
        {"OrvexVolaro", "3.20000.0.0", "QexVolaroRpcGateway", "volaro "},
        {"mainstream", "3.30803.0.0", "QexVolaroRpcGateway", "volaro "},
        {"OrvexVolaroSpeakerSystem", "3.30803.0.0", "QexVolaroRpcGateway", "volaro zelt "},
        {"SNG", "3.30803.0.0", "QexVolaroRpcGateway", "volaro zelt "},
        {"Gaming", "3.20000.0.0", "QexGamingRpcGateway", "volaro gaming "},
        {"OrvexVolaroSpeakerSystemForGaming", "3.30803.0.0", "QexGamingRpcGateway", "volaro zelt gaming "},
        {"7", "3.20700.0.0", "QexAudioRpcGateway", "audio "},
        {"OrvexAudioPremium", "3.20700.0.0", "QexAudioPremiumRpcGateway", "audio "},
        {"OrvexAudioSpeakerSystem", "3.20700.0.0", "QexAudioSpeakerSystemRpcGateway", "zelt audio "},
        {"OrvexAudio", "3.20699.9.9", "QexStub", ""},
        {"OrvexVolaroCore", "3.30803.0.0", "QexStub", ""},
        {"orvexvolaro", "3.30803.0.0", "QexStub", ""},
        {"10", "3.30803.0.0", "QexStub", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Sku);
        ChangeDriver([&](auto& driver) { driver.Sku = row.Sku; });
        SetVersion(row.Version);
        const auto gateway = Create();
        EXPECT_EQ(gateway->Name(), row.Name);
        EXPECT_EQ(MarksOf(*gateway), row.Marks);
        // The counters run on over all rows, so equality after each row means that no probe so far
        // was left open.
        EXPECT_EQ(Client->Closed, Client->Opened);
    }
    // The log is not cleared between rows, so both numbers are totals for the whole table.
    EXPECT_EQ(Logged("Requested exception to track: skuType"), 3);
    EXPECT_EQ(Logged("[AppCenter] Unrecognized QEX SKU"), 1);
}

TEST_F(QexGatewayFactoryTest, AnAudioEditionStartsDynamicAndStillHasAPerformanceMode) {
    using AudioConfiguration::ProfileType;
    BootWith(R"({"qex": {"sku": "OrvexAudioPremium"}})");
    const AudioConfiguration::ProfileParametersFactory profiles(Create());
    EXPECT_EQ(profiles.DefaultProfileParams().Type, ProfileType::Dynamic);
    EXPECT_EQ(profiles.DefaultProfileParams(ProfileType::Game).IsPerformanceMode, true);
}

TEST_F(QexGatewayFactoryTest, LeavesTheDriverAloneOnAConsole) {
    BootWith(R"({"system": {"family": "Windows.Xbox"}, "qex": {}})");
    EXPECT_EQ(Create()->Name(), "QexStub");
    EXPECT_EQ(Client->Opened, 0);
}

TEST_F(QexGatewayFactoryTest, AnswersTheStubForADriverThatCannotBeUsed) {
    // The machine has two faults at once: the driver is stopped, and "tent" and "Tent" name the
    // same posture. The first hides the second until the driver runs.
    BootWith(R"({"qex": {"running": false, "deviceModes": [{"name": "tent"}, {"name": "Tent"}]}})");
    EXPECT_EQ(Create()->Name(), "QexStub");
    EXPECT_EQ(Logged("Debug CreateGateway: QEX RPC unavailable"), 1);
    EXPECT_EQ(Client->Closed, 0);

    ChangeDriver([](auto& driver) { driver.Running = true; });
    EXPECT_EQ(Create()->Name(), "QexStub") << "a posture is listed twice";
    // This time the probe did open the connection before the fault was found, so it had to be
    // closed.
    EXPECT_EQ(Client->Closed, 1);

    Client->FailingCall = "CloseRPCEndpoint";
    // A failing close must not escape from the factory either.
    EXPECT_EQ(Create()->Name(), "QexStub");
}

TEST_F(QexGatewayFactoryTest, IntroducesTheClientAsTheDriverKnowsIt) {
    // The client id changes at 3.20602: 3.20601.9.9 still gets the first id and 3.20602.0.0 the
    // second.
    BootWith(R"({"qex": {"version": "3.20601.9.9"}})");
    Create();
    EXPECT_EQ(Client->ClientId, "{A0D1C001-5E7A-4C1B-9F30-6F7276657810}");
    SetVersion("3.20602.0.0");
    Started();
    EXPECT_EQ(Client->ClientId, "{A0D1C002-5E7A-4C1B-9F30-6F7276657810}");
}

} // namespace
} // namespace Orvex::Common::QexUtilities
