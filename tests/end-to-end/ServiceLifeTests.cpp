/*
 * Follows the service through a stopped or failing driver, a broken configuration file, and
 * cancellation with requests under way. The tests edit the machine or signal the process, then
 * compare what a client reads back with the log and the driver's own status. The cancellation
 * tests share one routine that holds two requests open in a scripted sibling app and takes the way
 * of cancelling as a callback.
 */
#include "ServiceFixture.h"
#include "base/ScopeExit.h"
#include "base/Signal.h"

#include <csignal>

namespace Orvex::Testing {
namespace {

using ServiceLifeTest = ServiceFixture;

TEST_F(ServiceLifeTest, WhenTheDriverStopsTheStubTakesItsPlace) {
    auto client = Start("laptop");
    ASSERT_THAT(CallAndSettle(client, SetProfile(R"({"Type":"Music"})")), IsOk());

    EditMachine([](JsonValue& machine) { machine["qex"]["running"] = false; });
    // The switch need not be made by the first ping, so pings repeat until the log shows it.
    EXPECT_TRUE(Eventually([&] {
        EXPECT_EQ(CallAndSettle(client, {{"Command", "Ping"}})["Result"], "Pong");
        return Logged("Failed to start RPC gateway, using stub") > 0;
    }));

    EXPECT_EQ(CurrentProfile(client)["Type"], "Music");
    EXPECT_THAT(client.Call(SetProfile(R"({"Type":"Voice"})")), IsOk());
    EXPECT_EQ(CurrentProfile(client)["Type"], "Voice");
    EXPECT_EQ(client.Call(GetRuntimeParameters("speakers", HEADPHONES))["Status"], "OK");
    // Still one: the requests since then used the same stub instead of failing to start the
    // gateway again.
    EXPECT_EQ(Logged("Failed to start RPC gateway, using stub"), 1);
}

TEST_F(ServiceLifeTest, AFailingDriverLosesNoProfileAndIsUsedAgainOnceItRecovers) {
    auto client = Start("laptop");
    const auto setFailure = [&](const JsonValue& failure) {
        EditMachine([&](JsonValue& machine) { machine["qex"]["failure"] = failure; });
    };
    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Music"})")), IsOk());

    setFailure("0x80004005");
    EXPECT_TRUE(
        Eventually([&] { return CurrentProfile(client)["Type"] == "Music" && Logged("OrvexEnable is false") > 0; }));
    EXPECT_THAT(client.Call(SetProfile(R"({"Type":"Voice"})")), IsOk());
    EXPECT_EQ(CurrentProfile(client)["Type"], "Voice");
    EXPECT_EQ(client.Call(GetRuntimeParameters("speakers", HEADPHONES))["Status"], "OK");
    // The driver's value is separate from what clients read: they get Voice while the driver is
    // expected at 1. It turns to 0 once Movie gets through below.
    EXPECT_EQ(Status()["qex"]["profile"], 1);

    setFailure(nullptr);
    // The request is repeated because the driver need not be back in use for the first one.
    EXPECT_TRUE(Eventually([&] {
        client.Call(SetProfile(R"({"Type":"Movie"})"));
        return Status()["qex"]["profile"] == 0;
    }));
}

TEST_F(ServiceLifeTest, AConfigurationThatIsNotJsonIsNamedAndServiceResumesOnceItIsGone) {
    auto& server = Serve();
    // Written while the server runs, so the file is met when a connection opens. The same process
    // must recover once it is removed.
    ReplaceFile(LocalCache() / "commonConfig.json", "not JSON");
    EXPECT_EQ(WireClient(SocketPath()).Open(), "AppServiceUnavailable");
    EXPECT_THAT(server.Errors(), testing::HasSubstr("commonConfig.json"));

    std::filesystem::remove(LocalCache() / "commonConfig.json");
    EXPECT_EQ(Connect().Call({{"Command", "Ping"}})["Result"], "Pong");
}

class CancellationTest : public ServiceFixture {
protected:
    /// Cancels while two requests are held up by the sibling app, and then lets them go on.
    void CancelWithRequestsInFlight(FunctionRef<void()> cancel) {
        // Outlives the sibling, whose handler waits on it.
        Signal mayAnswer;
        const auto sibling = Play(RETAIL_FAMILY, ScriptedPeer::Answering([&](const JsonValue&) {
                                      mayAnswer.Wait();
                                      return JsonValue{{"Status", "Ok"}};
                                  }));
        // Destroyed before the sibling, so a failed assertion that returns early still frees the
        // waiting handlers. On the normal path this completes the signal a second time.
        const ScopeExit release([&] { mayAnswer.Complete(); });
        _client = Start("laptop", [](JsonValue& machine) {
            machine["packages"] = {RETAIL_FAMILY};
            machine["endpoints"][0]["refuses"] = {"sonic"};
        });
        _client->Post(SetCodec("", SONIC));
        _client->Post(SetCodec("", SONIC));
        // Both requests must have reached the sibling, or the cancellation could come before them.
        ASSERT_TRUE(Eventually([&] { return sibling.Messages().size() == 2; }));

        cancel();
        // The deferral has to be kept while the two answers are outstanding.
        EXPECT_EQ(Logged("Releasing service deferral"), 0);

        mayAnswer.Complete();
        ASSERT_TRUE(Eventually([&] { return Logged("Releasing service deferral") == 1; }));
        const auto log = LogText();
        EXPECT_EQ(Logged("Processing complete"), 2);
        // Compares the last completion with the release, so neither request may finish after it.
        EXPECT_LT(log.rfind("Processing complete"), log.find("Releasing service deferral"));
    }

    // Optional so that a test can drop the connection by resetting it.
    std::optional<WireClient> _client;
};

TEST_F(CancellationTest, AClientThatLeavesHasItsRequestsFinished) {
    CancelWithRequestsInFlight([&] { _client.reset(); });
}

TEST_F(CancellationTest, SigtermLetsTheAnswersGoOutFirst) {
    CancelWithRequestsInFlight([&] {
        Server->Signal(SIGTERM);
        // The vanished socket shows that the signal has taken effect; without this wait, the check
        // that follows could pass too early.
        EXPECT_TRUE(Eventually([&] { return !std::filesystem::exists(SocketPath()); }));
    });
    EXPECT_THAT(_client->Receive()["message"], IsJson(R"({"Status":"Ok"})"));
    EXPECT_THAT(_client->Receive()["message"], IsJson(R"({"Status":"Ok"})"));
    EXPECT_EQ(Server->Wait().ExitCode, 0);
}

} // namespace
} // namespace Orvex::Testing
