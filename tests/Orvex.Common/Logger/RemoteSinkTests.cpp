/*
 * Checks the remote sink of CommonStructuredLogger against a local HTTP server that stands in for
 * CloudWatch Logs. Start() points the logger at the server through environment variables, and
 * Respond decides the answer to each action. Lines gather in a queue until a test advances the
 * clock by the ten-second period, and Calls() then sums up what arrived. The signature is computed
 * here a second time from the received request, independently of the logger.
 */
#include "Orvex.Common/CommonStartupConfiguration.h"
#include "Orvex.Common/Logger/CommonStructuredLogger.h"
#include "base/Bytes.h"
#include "base/Format.h"
#include "base/JsonValue.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "support/HttpServer.h"
#include "support/MachineFixture.h"

#include <nlohmann/json.hpp>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Orvex::Common::Logger {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::HttpServer;

constexpr auto SECRET = "0123456789012345678901234567890123secret";

std::string Hmac(std::string_view key, std::string_view text) {
    // Returns the raw digest bytes, not hex, because the result is the key for the next step of
    // the signature.
    Bytes digest(SHA256_DIGEST_LENGTH);
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(text).data(), text.size(), digest.data(),
         nullptr);
    return std::string(AsText(digest));
}

std::string HashOf(std::string_view text) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(AsBytes(text).data(), text.size(), digest.data());
    return ToLower(ToHex(digest));
}

/// What the service would check a request against: signature version 4.
std::string ExpectedAuthorization(const HttpServer::Request& request) {
    constexpr auto SIGNED_HEADERS = "content-type;host;x-amz-date;x-amz-target";
    std::string headers;
    // The names are signed in this alphabetical order, and each header ends in its own newline.
    // With the newline after the headers in the canonical text, that gives the blank line the
    // format asks for.
    for (const auto name : Split(SIGNED_HEADERS, ";")) {
        headers += Format("{}:{}\n", name, request.Headers.at(std::string(name)));
    }
    const auto time = request.Headers.at("x-amz-date");
    // The first eight characters of the time are the day, such as 20300102. Split at its slashes,
    // the scope also gives the four steps of the key: day, region, service and the closing word.
    const auto scope = time.substr(0, 8) + "/us-west-2/logs/aws4_request";
    auto key = Format("AWS4{}", SECRET);
    for (const auto step : Split(scope, "/")) {
        key = Hmac(key, step);
    }
    const auto canonical = Format("POST\n/\n\n{}\n{}\n{}", headers, SIGNED_HEADERS, HashOf(request.Body));
    const auto signature = Hmac(key, Format("AWS4-HMAC-SHA256\n{}\n{}\n{}", time, scope, HashOf(canonical)));
    return Format("AWS4-HMAC-SHA256 Credential=ACCESSKEY/{}, SignedHeaders={}, Signature={}", scope, SIGNED_HEADERS,
                  ToLower(ToHex(AsBytes(signature))));
}

class RemoteLog : public Testing::MachineFixture {
protected:
    void Start(const char* secret = SECRET) {
        ::setenv("no_proxy", "*", 1);
        ::setenv("AWS_ENDPOINT_URL", ("http://" + Server.Address()).c_str(), 1);
        ::setenv("AURISYN_REMOTE_ACCESS_KEY", "ACCESSKEY", 1);
        ::setenv("AURISYN_REMOTE_SECRET_ACCESS_KEY", secret, 1);
        // The environment has to be complete before the logger is made in this function, since the
        // endpoint and the credentials come from there.
        Boot();
        ReplaceFile(LocalCache() / "commonConfig.json",
                    R"({"StructuredLoggerConfiguration": {"RemoteLogLevel": "Warning", "FileLogLevel": "None"}})");
        _logger = MakeService<CommonStructuredLogger>(CommonStartupConfiguration::Load("commonConfig.json"));
    }

    void WriteLine(std::string_view text, LogLevel level = LogLevel::Warning) const {
        _logger->Write({.Level = level, .Site = {"", "Member"}, .Text = text});
    }

    void Write(int lines, LogLevel level = LogLevel::Warning) const {
        for (int line = 0; line < lines; ++line) {
            WriteLine(std::to_string(line), level);
        }
    }

    /// Each call's action, and for a batch its size.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& request : Server.Requests()) {
            // A call that creates a group or stream has no logEvents, and the lookup then gives
            // null. The value is copied, as the parsed body is a temporary.
            const auto events = ParseJson(request.Body)["logEvents"];
            calls.push_back(ReplaceAll(request.Headers.at("x-amz-target"), "Logs_20140328.", "") +
                            (events.is_null() ? "" : Format(" {}", events.size())));
        }
        return calls;
    }

    // Declared before Server, whose handler calls it, so it is still alive when the server is
    // destroyed. Tests replace it before Start(), while no request can be under way.
    std::function<HttpServer::Response(const std::string& action)> Respond = [](auto&) {
        return HttpServer::Response();
    };
    HttpServer Server{HttpServer::Scheme::Http,
                      [this](const auto& request) { return Respond(request.Headers.at("x-amz-target")); }};

private:
    std::shared_ptr<CommonStructuredLogger> _logger;
};

TEST_F(RemoteLog, LinesGoOutSignedInBatchesAfterThePeriod) {
    // A group that already exists is answered with an error, which the logger has to treat as
    // success and go on to the stream.
    Respond = [](const std::string& action) {
        return action.ends_with("CreateLogGroup")
                   ? HttpServer::Response{400, R"({"__type":"ResourceAlreadyExistsException"})"}
                   : HttpServer::Response();
    };
    Start();
    // These five lines are below the configured Warning level, so they appear in none of the
    // batches.
    Write(5, LogLevel::Information);
    Write(150);
    Clock().Advance(9999ms);
    EXPECT_THAT(Calls(), ElementsAre());
    Clock().Advance(1ms);
    EXPECT_THAT(Calls(), ElementsAre("CreateLogGroup", "CreateLogStream", "PutLogEvents 100", "PutLogEvents 50"));
    // No timer keeps running while the queue is empty; the next line has to start one.
    EXPECT_EQ(Clock().PendingTimers(), 0);

    const auto request = Server.Requests().back();
    EXPECT_EQ(request.Headers.at("authorization"), ExpectedAuthorization(request));
    auto body = ParseJson(request.Body);
    EXPECT_EQ(body["logGroupName"], "appservice-v3");
    EXPECT_EQ(body["logStreamName"], "aurisyn-v3");
    EXPECT_EQ(body["logEvents"][0]["timestamp"], 1893553445000);
    EXPECT_THAT(body["logEvents"][0]["message"].get<std::string>(), testing::EndsWith("][WRN][Member]::100\n"));
}

TEST_F(RemoteLog, ABatchHasFiveAttemptsAndALostStreamIsMadeAgain) {
    // Counts only the PutLogEvents calls, because the first condition short-circuits for the
    // others. Calls 1 to 5 fail with 500 and use up the batch of 100. Call 6, the single remaining
    // line, learns that the stream is gone, and call 7 succeeds after group and stream are made
    // again.
    Respond = [puts = 0](const std::string& action) mutable {
        if (!action.ends_with("PutLogEvents") || ++puts > 6) {
            return HttpServer::Response();
        }
        return puts == 6 ? HttpServer::Response{400, R"({"__type":"ResourceNotFoundException"})"}
                         : HttpServer::Response{500};
    };
    Start();
    Write(101);
    Clock().Advance(10s);
    EXPECT_THAT(Calls(), ElementsAre("CreateLogGroup", "CreateLogStream", "PutLogEvents 100", "PutLogEvents 100",
                                     "PutLogEvents 100", "PutLogEvents 100", "PutLogEvents 100", "PutLogEvents 1",
                                     "CreateLogGroup", "CreateLogStream", "PutLogEvents 1"));
}

TEST_F(RemoteLog, AHangingServerHoldsNobodyUpAndTheQueueIsBounded) {
    Signal released;
    Respond = [&](const std::string& /*action*/) {
        released.Wait();
        return HttpServer::Response();
    };
    Start();
    Write(1);
    // Advance sends on the calling thread and blocks until the server answers, so it needs a
    // thread of its own.
    std::jthread timer([&] { Clock().Advance(10s); });
    // A fatal assertion would be wrong here: returning early would have the jthread join a thread
    // that is still waiting for the signal.
    EXPECT_TRUE(Testing::Eventually([&] { return !Server.Requests().empty(); }));
    // Has to return although a request is hanging. The queue holds 10,000 lines, so 50 of these
    // are lost and exactly 100 full batches follow.
    Write(10'050);
    released.Complete();
    timer.join();

    Clock().Advance(10s);
    const auto calls = Calls();
    EXPECT_EQ(std::ranges::count(calls, "PutLogEvents 100"), 100);
    EXPECT_EQ(calls.back(), "PutLogEvents 100");
}

TEST_F(RemoteLog, WithoutCredentialsNothingIsSent) {
    // An empty secret counts as no credentials, so not even the group is requested.
    Start("");
    Write(1);
    Clock().Advance(1min);
    EXPECT_THAT(Calls(), ElementsAre());
}

TEST_F(RemoteLog, LongLinesKeepWithinTheServicesLimits) {
    Start();
    for (int line = 0; line < 5; ++line) {
        // One of the two lengths of padding has the cut fall inside a character.
        WriteLine(std::string(line % 2, ' ') + ReplaceAll(std::string(150'000, 'e'), "e", "é"));
    }
    Clock().Advance(10s);
    // Four events of 262,118 bytes, each counted with 26 more, come to 1,048,576 and fill a batch,
    // so the fifth goes into another.
    EXPECT_THAT(Calls(), ElementsAre("CreateLogGroup", "CreateLogStream", "PutLogEvents 4", "PutLogEvents 1"));
    const auto batch = ParseJson(Server.Requests().at(2).Body);
    for (const auto& event : batch["logEvents"]) {
        // The size is in bytes, not characters, as the limit is.
        EXPECT_LE(event["message"].get<std::string>().size(), 262'118);
    }
}

} // namespace
} // namespace Orvex::Common::Logger
