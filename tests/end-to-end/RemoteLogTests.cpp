/*
 * Points the service's remote log at a local HTTP server that withholds its response, then checks
 * that a request is still answered and that the process still exits on SIGTERM.
 */
#include "base/Files.h"
#include "base/Signal.h"
#include "support/HttpServer.h"
#include "support/ProgramFixture.h"

#include <csignal>

namespace Orvex::Testing {
namespace {

using RemoteLogService = ProgramFixture;

// It runs on the real clock, so it waits out one period of the sink.
TEST_F(RemoteLogService, AHangingServerDelaysNeitherARequestNorTheExit) {
    // Declared before the server, whose handler waits on it and must not outlive it.
    Signal released;
    const HttpServer remote(HttpServer::Scheme::Http, [&](const auto& /*request*/) {
        released.Wait();
        return HttpServer::Response();
    });
    Environment = {"no_proxy=*", "AWS_ENDPOINT_URL=http://" + remote.Address(), "AURISYN_REMOTE_ACCESS_KEY=ACCESSKEY",
                   "AURISYN_REMOTE_SECRET_ACCESS_KEY=the-secret-key"};
    std::filesystem::create_directories(LocalCache());
    ReplaceFile(LocalCache() / "commonConfig.json",
                R"({"StructuredLoggerConfiguration": {"RemoteLogLevel": "Verbose", "FileLogLevel": "Verbose"}})");
    auto& server = Serve();
    auto client = Connect();

    // The upload has to be hanging before the ping and the signal mean anything.
    EXPECT_TRUE(Eventually([&] { return !remote.Requests().empty(); }));
    EXPECT_EQ(client.Call({{"Command", "Ping"}})["Result"], "Pong");
    server.Signal(SIGTERM);
    EXPECT_TRUE(Eventually([&] { return server.HasExited(); }));
    // Released only after the exit was awaited, so the response cannot have helped it.
    released.Complete();

    EXPECT_EQ(remote.Requests().size(), 1);
    EXPECT_EQ(server.Wait().ExitCode, 0);
    EXPECT_EQ(Logged("the-secret-key"), 0);
}

} // namespace
} // namespace Orvex::Testing
