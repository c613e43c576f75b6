/*
 * Runs a real server on a Unix socket in a temporary folder and talks to it through wire clients.
 * Each connection that opens "echo" gets its own EchoService, and the keys of a message decide
 * whether its request waits, throws, defers or is left unanswered. The services count into one
 * shared Observed, and its Gate holds requests back until the test completes it. So a test can
 * stop the server or drop a client at a known point and see what had ended by then.
 */
#include "host/Server/Server.h"
#include "host/Wire/UnixSocket.h"
#include "support/Eventually.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <future>
#include <set>

namespace Orvex::Host {
namespace {

using Testing::Eventually;
using Testing::WireClient;

struct Observed {
    Signal Gate;
    std::atomic<int> Begun = 0;
    std::atomic<int> Ended = 0;
    std::atomic<int> Canceled = 0;
    std::atomic<int> EndedWhenCanceled = 0;
};

/// Echoes each message, after doing what its keys say.
class EchoService final : public Platform::IBackgroundTask {
public:
    explicit EchoService(Observed& observed) : _observed(observed) {}

    void Run(Platform::IBackgroundTaskInstance& instance) override {
        _deferral = instance.GetDeferral();
        instance.Canceled().Subscribe([this](auto) {
            // The count of ended requests is saved before Canceled goes up, so a test that sees
            // the cancellation can rely on it.
            _observed.EndedWhenCanceled = _observed.Ended.load();
            ++_observed.Canceled;
            _deferral.Complete();
        });
        dynamic_cast<Platform::IAppServiceTriggerDetails&>(*instance.TriggerDetails())
            .RequestReceived()
            .Subscribe([this](auto* request) { _handle(*request); });
    }

private:
    void _handle(Platform::IAppServiceRequest& request) {
        ++_observed.Begun;
        const auto& message = request.Message();
        if (message.Contains("wait")) {
            _observed.Gate.Wait();
        }
        if (message.Contains("throw")) {
            throw InvalidOperationException("as asked");
        }
        if (message.Contains("defer")) {
            // The thread owns the deferral, which keeps the request open after the handler
            // returns. The request is captured by reference and is used only while that deferral
            // is held.
            std::thread([this, &request, deferral = request.GetDeferral()] {
                _observed.Gate.Wait();
                request.SendResponseAsync(request.Message());
            }).detach();
        } else if (!message.Contains("ignore")) {
            request.SendResponseAsync(message);
        }
        ++_observed.Ended;
    }

    Observed& _observed;
    Platform::Deferral _deferral;
};

// A count of the open descriptors includes the one used for listing them. Two such counts are
// equally too high and can be compared.
std::ptrdiff_t CountOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class ServerTest : public testing::Test {
protected:
    ServerTest() { _server->Start(); }

    ~ServerTest() override {
        // The Gate opens first, since requests that still wait at it would hold up the stop.
        Seen.Gate.Complete();
        Stop();
    }

    WireClient Connect() const {
        WireClient client(Path);
        EXPECT_EQ(client.Open("echo"), "Success");
        return client;
    }

    void Stop() {
        // The exchange lets a test stop the server itself, after which the destructor finds
        // nothing to do.
        if (const auto server = std::exchange(_server, nullptr)) {
            server->Stop();
        }
    }

    // Declared before the server and so destroyed after it, because the services keep references
    // to it.
    Observed Seen;
    Testing::TemporaryFolder Folder;
    const std::filesystem::path Path = Folder.Path() / "echo.sock";

private:
    EventLoop _loop;
    std::shared_ptr<Server> _server = std::make_shared<Server>(_loop, Path, [this](const Wire::Open& open) {
        return open.Service == "echo"
                   ? std::make_unique<AppServiceSession>(std::make_shared<EchoService>(Seen), "echo", "")
                   : nullptr;
    });
};

TEST_F(ServerTest, RequestsOverlapUpToALimitAndTheThreadsLeaveAgain) {
    // Both counts are taken before a client connects, to be compared once it is gone.
    const auto threads = CountOf("/proc/self/task");
    const auto descriptors = CountOf("/proc/self/fd");
    {
        auto client = Connect();
        for (int count = 0; count < 100; ++count) {
            client.Post({{"wait", true}});
        }
        // Of the 100 requests 64 run and 36 have to wait. The limit is per connection: the request
        // of a second client still gets through as the 65th.
        ASSERT_TRUE(Eventually([&] { return Seen.Begun == 64; }));
        Connect().Call({{"other", 1}});
        EXPECT_EQ(Seen.Begun, 65);

        Seen.Gate.Complete();
        // Answers may come in any order, so the ids are gathered in a set. A size of 100 means
        // that none is missing or doubled.
        std::set<int> ids;
        for (int count = 0; count < 100; ++count) {
            ids.insert(client.Receive().at("id").get<int>());
        }
        EXPECT_EQ(ids.size(), 100);
    }
    EXPECT_TRUE(
        Eventually([&] { return CountOf("/proc/self/task") == threads && CountOf("/proc/self/fd") == descriptors; }));
}

TEST_F(ServerTest, ARequestEndsWithItsDeferralAndFailsWithoutAResponse) {
    auto client = Connect();
    client.Post({{"defer", true}});
    client.Post({{"ignore", true}});
    // The answers overtake the first request, whose deferral is held until the Gate opens. An
    // unanswered request and a throwing one look alike to the client.
    EXPECT_EQ(client.ReadLine(), R"({"id":2,"status":"Failure"})");
    client.Post({{"throw", true}});
    EXPECT_EQ(client.ReadLine(), R"({"id":3,"status":"Failure"})");
    Seen.Gate.Complete();
    EXPECT_EQ(client.ReadLine(), R"({"id":1,"status":"Success","message":{"defer":true}})");
}

TEST_F(ServerTest, AHalfClosedClientGetsItsAnswersBeforeTheCancellation) {
    WireClient client(Path);
    // The last line has no newline, so it is the closing of the client's sending side that
    // completes it.
    client.Write("{\"open\":\"echo\"}\n{\"id\":1,\"message\":{\"wait\":true}}\n{\"id\":2,\"message\":{}}");
    client.HalfClose();

    EXPECT_EQ(client.ReadLine(), R"({"status":"Success"})");
    EXPECT_EQ(client.Receive().at("id"), 2);
    Seen.Gate.Complete();
    EXPECT_EQ(client.Receive().at("id"), 1);
    EXPECT_EQ(client.ReadLine(), std::nullopt);
    // Both requests had ended before the service was cancelled, though the client had long
    // finished sending.
    EXPECT_EQ(Seen.EndedWhenCanceled, 2);
}

TEST_F(ServerTest, TheRequestOfAClientThatVanishesIsFinished) {
    // The client is a temporary and disconnects at the end of this statement, while its request
    // may still wait.
    Connect().Post({{"wait", true}});
    Seen.Gate.Complete();
    EXPECT_TRUE(Eventually([&] { return Seen.Canceled == 1; }));
    EXPECT_EQ(Seen.EndedWhenCanceled, 1);
}

TEST_F(ServerTest, OnlyOneOpeningComesBeforeTheRequests) {
    WireClient client(Path);
    // A request before the opening fails but leaves the connection usable. A second opening fails
    // as well and leaves the service in place.
    client.Post(JsonValue::object());
    EXPECT_THAT(*client.ReadLine(), testing::StartsWith(R"({"id":1,"status":"Failure","error":)"));
    EXPECT_EQ(client.Open("echo"), "Success");
    EXPECT_EQ(client.Open("echo"), "Failure");
    EXPECT_EQ(client.Call({{"a", 1}}).at("a"), 1);

    WireClient stranger(Path);
    EXPECT_EQ(stranger.Open("other"), "AppServiceUnavailable");
    // A refused service ends the connection, unlike the mistakes above.
    EXPECT_EQ(stranger.ReadLine(), std::nullopt);
}

TEST_F(ServerTest, StoppingFinishesWhatWasSentEvenIfNotYetRead) {
    auto client = Connect();
    const auto idle = Connect();
    for (int count = 0; count < 100; ++count) {
        client.Post({{"wait", true}});
    }
    // Stopping runs on another thread, since it has to wait for requests that only this one can
    // release.
    const auto stopping = std::async(std::launch::async, [this] { Stop(); });
    // The first to be cancelled is the idle connection. The other still has requests, and the
    // socket's path is already gone.
    EXPECT_TRUE(Eventually([&] { return Seen.Canceled == 1; }));
    EXPECT_FALSE(exists(Path));

    Seen.Gate.Complete();
    // More than the 64 that can run at once were sent, so this includes requests that had not
    // begun when the stop came.
    for (int count = 0; count < 100; ++count) {
        ASSERT_EQ(client.Receive().at("status"), "Success");
    }
    EXPECT_EQ(client.ReadLine(), std::nullopt);
    EXPECT_EQ(Seen.Canceled, 2);
}

TEST_F(ServerTest, AClientThatDoesNotReadHoldsUpNobody) {
    const auto deaf = Connect();
    const auto line = JsonValue{{"id", 1}, {"message", {{"text", std::string(50'000, 'x')}}}}.dump() + '\n';
    int sent = 0;
    // The answers pile up unread until the host stops reading, and then a send times out after 300
    // ms. A thousand sends of some 50 kB would mean that it buffers without a limit.
    while (SendAll(deaf.Socket(), line, std::chrono::steady_clock::now() + std::chrono::milliseconds(300))) {
        ASSERT_LT(++sent, 1000) << "The host keeps reading";
    }
    EXPECT_EQ(Connect().Call({{"a", 1}}).at("a"), 1);
    // The stop must return although the answers to this client cannot be delivered. Both services
    // are cancelled, its own and that of the brief second client.
    Stop();
    EXPECT_EQ(Seen.Canceled, 2);
}

} // namespace
} // namespace Orvex::Host
