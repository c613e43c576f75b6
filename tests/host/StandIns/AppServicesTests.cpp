#include "platform/AppServices.h"
#include "support/MachineFixture.h"
#include "support/ScriptedPeer.h"

#include <future>

namespace Orvex::Host {
namespace {

using Platform::AppServiceConnectionStatus;
using Platform::AppServiceResponseStatus;
using Testing::ScriptedPeer;

class OutgoingConnectionTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        InstallPlatform(R"({"packages": ["Peer_1"]})");
        Connection = Platform::Current().AppServices->CreateConnection();
    }

    ScriptedPeer Play(ScriptedPeer::Script script) const {
        return {Context().Home.SocketPath("Peer_1"), std::move(script)};
    }
    AppServiceConnectionStatus Open(std::string family = "Peer_1") const {
        return Connection->OpenAsync({family, "service"});
    }

    std::unique_ptr<Platform::IAppServiceConnection> Connection;
};

TEST_F(OutgoingConnectionTest, OpeningTellsWhyItFailedAndMayBeRepeated) {
    EXPECT_EQ(Open("Other_1"), AppServiceConnectionStatus::AppNotInstalled);
    EXPECT_EQ(Open(), AppServiceConnectionStatus::AppUnavailable);
    {
        const auto peer = Play([](const JsonValue&) { return R"({"status":"AppServiceUnavailable"})"; });
        EXPECT_EQ(Open(), AppServiceConnectionStatus::AppServiceUnavailable);
    }
    EXPECT_EQ(Connection->SendMessageAsync({}).Status, AppServiceResponseStatus::Failure);

    const auto peer = Play(ScriptedPeer::Always({{"Status", "OK"}}));
    EXPECT_EQ(Open(), AppServiceConnectionStatus::Success);
    EXPECT_EQ(peer.Openings().at(0).dump(),
              R"({"open":"service","caller":"OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha"})");
    EXPECT_EQ(Connection->SendMessageAsync({}).Message, (Platform::ValueSet{{"Status", "OK"}}));
}

TEST_F(OutgoingConnectionTest, EachThreadGetsItsOwnAnswers) {
    const auto peer = Play(ScriptedPeer::Answering(std::identity()));
    Open();
    std::vector<std::jthread> senders;
    for (int thread = 0; thread < 8; ++thread) {
        senders.emplace_back([&, thread] {
            for (int count = 0; count < 50; ++count) {
                const Platform::ValueSet message{{"thread", thread}, {"count", count}};
                EXPECT_EQ(Connection->SendMessageAsync(message).Message, message);
            }
        });
    }
}

TEST_F(OutgoingConnectionTest, NonsenseAndAVanishedPeerFailWithoutWaiting) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto* line : {"nonsense", "[]", R"({"id":1,"status":"Success"})",
                             R"({"id":1,"status":"0","message":{}})", R"({"id":9,"status":"Success","message":{}})"}) {
        const auto peer = Play(ScriptedPeer::Saying(line));
        ASSERT_EQ(Open(), AppServiceConnectionStatus::Success);
        EXPECT_EQ(Connection->SendMessageAsync({}).Status, AppServiceResponseStatus::Failure) << line;
    }
    EXPECT_EQ(Connection->SendMessageAsync({}).Status, AppServiceResponseStatus::Failure);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(OutgoingConnectionTest, SilenceFailsAfterFiveSecondsAndALateAnswerGoesToNobody) {
    const auto peer = Play([](const JsonValue& line) -> std::optional<std::string> {
        if (line.contains("open")) {
            return line["open"] == "service" ? std::optional(R"({"status":"Success"})") : std::nullopt;
        }
        return line["id"] == 1 ? std::nullopt
                               : std::optional(R"({"id":1,"status":"Success","message":{"n":1}})"
                                               "\n"
                                               R"({"id":2,"status":"Success","message":{"n":2}})");
    });
    Open();
    const auto start = std::chrono::steady_clock::now();
    auto muteOpening = std::async(std::launch::async, [] {
        return Platform::Current().AppServices->CreateConnection()->OpenAsync({"Peer_1", "mute"});
    });

    EXPECT_EQ(Connection->SendMessageAsync({}).Status, AppServiceResponseStatus::Failure);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(muteOpening.get(), AppServiceConnectionStatus::AppUnavailable);
    EXPECT_EQ(Connection->SendMessageAsync({}).Message, (Platform::ValueSet{{"n", 2}}));
}

} // namespace
} // namespace Orvex::Host
