/*
 * Drives the serving program over its socket and checks how it treats malformed input, vanishing
 * clients, signals, a second server and edits of the machine. Tests start a server, talk to it
 * through clients or the `send` command, and judge by replies, exit codes, the log and the
 * process's open descriptors. A ping answered with Pong serves throughout as the sign that the
 * service still works.
 */
#include "base/Format.h"
#include "support/ProgramFixture.h"

#include <csignal>
#include <fstream>

namespace Orvex::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ServeTest : public ProgramFixture {
protected:
    static bool Pongs(WireClient& client) { return client.Call({{"Command", "Ping"}})["Result"] == "Pong"; }

    // Uses a fresh connection, so it tests the server rather than one client's session.
    bool Pongs() const {
        auto client = Connect();
        return Pongs(client);
    }
};

TEST_F(ServeTest, ABadLineIsAnsweredAndTheConnectionStaysUsable) {
    Serve();
    auto client = Connect();
    // In turn: no JSON at all, invalid UTF-8 inside a string, very deep nesting, and a NUL between
    // two objects. The last needs its explicit length of 5, or the string would end at the NUL and
    // be a valid `{}`.
    for (const auto& line : {std::string("hello"), std::string("{\"id\":1,\"message\":{\"Command\":\"\xFF\xFE\"}}"),
                             std::string(200'000, '['), std::string("{}\0{}", 5)}) {
        client.Write(line + '\n');
        EXPECT_THAT(client.Receive().dump(), StartsWith(R"({"id":null,"status":"Failure","error":")"));
        EXPECT_TRUE(Pongs(client));
    }
    // This line parses, so its id comes back, and the failure carries no error text.
    client.Write("{\"id\":77,\"message\":{}}\n");
    EXPECT_EQ(client.ReadLine(), R"({"id":77,"status":"Failure"})");
    EXPECT_TRUE(Pongs(client));
}

TEST_F(ServeTest, ALineAboveTheLimitEndsOnlyItsConnection) {
    Serve();
    auto client = Connect();
    client.Write(std::string(5 << 20, 'x') + '\n');
    EXPECT_EQ(client.ReadLine(), R"({"id":null,"status":"MessageSizeTooLarge"})");
    // No value means that the server has closed the connection.
    EXPECT_EQ(client.ReadLine(), std::nullopt);
    EXPECT_TRUE(Pongs());
}

TEST_F(ServeTest, ClientsMayVanishAtAnyPoint) {
    Serve();
    const auto session = Format(R"({{"open":"{}"}})"
                                "\n"
                                R"({{"id":1,"message":{{"Command":"Ping"}}}})"
                                "\n",
                                OEM_SERVICE);
    // Cuts the session after every possible byte count, from nothing to the whole. The temporary
    // client closes at the end of the statement without reading a reply.
    for (std::size_t length = 0; length <= session.size(); ++length) {
        WireClient(SocketPath()).Write(session.substr(0, length));
    }
    EXPECT_TRUE(Pongs());
}

TEST_F(ServeTest, EachFamilyOffersItsOwnService) {
    Serve();
    Serve(RETAIL_FAMILY);
    EXPECT_EQ(WireClient(SocketPath()).Open(RETAIL_SERVICE), "AppServiceUnavailable");
    EXPECT_EQ(WireClient(SocketPath(RETAIL_FAMILY)).Open(OEM_SERVICE), "AppServiceUnavailable");
    EXPECT_EQ(Aurisyn({"--package", std::string(RETAIL_FAMILY), "send", "Ping"}).ExitCode, 0);
}

TEST_F(ServeTest, OneServerAtATimeEvenInAHomeLongerThanASocketAddress) {
    // A Unix socket address holds about a hundred bytes, so 150 more characters in the path cannot
    // fit directly.
    Home /= std::string(150, 'h');
    auto& first = Serve();
    const auto second = Aurisyn({"serve"});
    EXPECT_EQ(second.ExitCode, 2);
    EXPECT_THAT(second.Errors, HasSubstr("already serving"));
    EXPECT_TRUE(Pongs());

    // SIGKILL leaves the server no chance to clean up. With none running, `send` must still
    // succeed, and a new server must be able to take the place of the dead one.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(Aurisyn({"send", "Ping"}).ExitCode, 0);
    Serve();
    EXPECT_TRUE(Pongs());
}

TEST_F(ServeTest, ASignalLetsRequestsFinishAndCancelsEveryActivation) {
    LogDebugLines();
    for (const int signal : {SIGINT, SIGTERM}) {
        auto& server = Serve();
        // Held by name so that the connection stays open and has an activation to cancel.
        const auto idle = Connect();
        auto busy = Connect();
        for (int count = 0; count < 100; ++count) {
            busy.Post({{"Command", "Ping"}});
        }
        // Sent before any reply is read, so requests may still be pending; all 100 must be
        // answered nonetheless.
        server.Signal(signal);
        for (int count = 0; count < 100; ++count) {
            ASSERT_EQ(busy.Receive().at("status"), "Success");
        }
        EXPECT_EQ(server.Wait().ExitCode, 0);
        EXPECT_FALSE(exists(SocketPath()));
    }
    // Two connections, idle and busy, for each of the two signals.
    EXPECT_EQ(Logged("Task canceled, reason: Terminating"), 4);
}

TEST_F(ServeTest, ABadEditIsReportedAndTheNextGoodOneTakenIn) {
    Describe(R"({"endpoints": [{"id": "a"}]})");
    const auto& server = Serve();
    Aurisyn({"send", "Ping"});

    // The misspelt key is deliberate, and the error output must quote it.
    Describe(R"({"endpionts": []})");
    EXPECT_TRUE(Eventually([&] { return server.Errors().find("endpionts") != std::string::npos; }));
    EXPECT_EQ(Aurisyn({"send", "Ping"}).ExitCode, 0);

    std::ofstream(Home / "machine.json") << R"({"endpoints": [{"id": "a"}, {"id": "b"}]})";
    EXPECT_TRUE(Eventually([&] { return Logged("New device connected: b") == 1; }));
    // Had the bad edit been taken as a machine without endpoints, `a` would now be announced as
    // new.
    EXPECT_EQ(Logged("New device connected: a"), 0);
}

TEST_F(ServeTest, AnEditHoldsForTheVeryNextRequestOfAnOpenConnection) {
    Serve();
    auto client = Connect();
    const auto recordsWith = [&](const JsonValue& failure) {
        // Nothing waits between the edit and the call, so the service must take the edit in before
        // it answers.
        EditMachine([&](JsonValue& machine) { machine["qex"]["failure"] = failure; });
        return client.Call({{"Command", "GetRuntimeParameters"},
                            {"DeviceID", "speakers"},
                            {"MediaCodecName", "{A0D10003-5E7A-4C1B-9F30-6F7276657803}"}});
    };
    const auto tuned = recordsWith(nullptr);
    for (int round = 0; round < 20; ++round) {
        ASSERT_NE(recordsWith("0x80004005"), tuned);
        ASSERT_EQ(recordsWith(nullptr), tuned);
    }
}

TEST_F(ServeTest, ManyClientsLeaveNoDescriptorBehind) {
    const auto descriptors = [folder = Format("/proc/{}/fd", Serve().Id())] {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    // Descriptors that the first requests leave open belong in the baseline.
    Aurisyn({"send", "Ping"});
    Aurisyn({"send", "Ping"});
    const auto before = descriptors();
    {
        // Leaving the scope joins the threads, so all 320 connections are finished before the
        // final count.
        std::vector<std::jthread> clients;
        for (int count = 0; count < 16; ++count) {
            clients.emplace_back([this] {
                for (int round = 0; round < 20; ++round) {
                    EXPECT_TRUE(Pongs());
                }
            });
        }
    }
    // Polled, because the server may close its side a little after the client has gone.
    EXPECT_TRUE(Eventually([&] { return descriptors() <= before; }));
}

} // namespace
} // namespace Orvex::Testing
