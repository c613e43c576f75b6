/*
 * Checks the report on installed decoders that the reports task posts to a telemetry host, here a
 * local HTTPS server that keeps the requests. The fixture describes two decoders, points the
 * program at the server through environment variables and registers the task. Each test then runs
 * the task with Report and looks at the posts, the settings and the log. A change counts as
 * pending in the settings until a post is accepted, so the tests depend on the number and order of
 * runs.
 */
#include "base/Files.h"
#include "support/HttpServer.h"
#include "support/ProgramFixture.h"

namespace Orvex::Testing {
namespace {

using testing::MatchesRegex;

class DecoderReport : public ProgramFixture {
protected:
    void SetUp() override {
        Describe(
            R"({"decoders": [{"name": "Microsoft Halvic Decoder MFT", "subtype": "a7fb87af-2d02-42fb-a4d4-05cd93843bdd"},
                                  {"name": "ORVEX AC4 DECODER MFT", "subtype": "0000AC40-0000-0010-8000-00aa00389b71"}]})");
        // The order matters: a test takes entries off the end, first the certificate and then the
        // host. The first entry keeps a proxy on the building machine out of the way.
        Environment = {"no_proxy=*", "AURISYN_TELEMETRY_HOST=" + Server.Address(),
                       "SSL_CERT_FILE=" + Server.CertificateFile().native()};
        // A request registers the task.
        ASSERT_EQ(Aurisyn({"send", "Ping"}).ExitCode, 0);
    }

    /// Runs the task, and answers how many posts have arrived by then.
    std::size_t Report() const {
        const auto outcome = Aurisyn({"task", "reports"});
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        // This is the total since the server started, not the posts of this run, so an unchanged
        // number means that nothing was sent.
        return Server.Requests().size();
    }

    // The body is an array, and its first element is the envelope.
    JsonValue Envelope(std::size_t post) const { return ParseJson(Server.Requests().at(post).Body).at(0); }
    JsonValue Settings() const { return ParseJson(ReadFile(LocalCache() / "settings.json"))["Common"]; }

    // Atomic because the test changes it while the server may be reading it. It is declared before
    // the server, so it is built earlier and outlives it.
    std::atomic<int> StatusCode = 200;
    HttpServer Server{HttpServer::Scheme::Https, [this](const auto& /*request*/) {
                          return HttpServer::Response{StatusCode, "Try {again} later"};
                      }};
};

TEST_F(DecoderReport, TheEnvelopeSaysWhatIsInstalled) {
    ASSERT_EQ(Report(), 1);
    const auto request = Server.Requests().front();
    EXPECT_EQ(request.Line, "POST /ingest HTTP/1.1");
    EXPECT_EQ(request.Headers.at("content-type"), "application/json");

    auto body = ParseJson(request.Body);
    // Returns the text and leaves "*" in its place. Values that differ from run to run are checked
    // by pattern this way, and the rest of the body can then be compared whole. A missing value
    // throws, since it is not a string.
    const auto take = [](JsonValue& value) { return std::exchange(value, "*").get<std::string>(); };
    const auto isId = MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    const auto isTime = MatchesRegex("20..-..-..T..:..:..");
    EXPECT_THAT(take(body[0]["transaction_number"]), isId);
    EXPECT_THAT(take(body[0]["transaction_timestamp"]), isTime);
    EXPECT_THAT(take(body[0]["event"]["event_id"]), isId);
    EXPECT_THAT(take(body[0]["event"]["event_timestamp"]), isTime);
    EXPECT_THAT(Settings()["InstallationId"].get<std::string>(), MatchesRegex("PROD_[0-9a-f-]{36}"));
    // The user id is the stored installation id, so it stays the same from post to post.
    EXPECT_EQ(take(body[0]["user_id"]), Settings()["InstallationId"]);
    for (const auto* key : {"App version", "Architecture", "Prismar version"}) {
        EXPECT_NE(take(body[0]["event"]["event_data"][key]), "");
    }
    // "Zorp supported" is the text "True", while the three codec members are real booleans.
    EXPECT_EQ(body, ParseJson(R"([{
        "$schema": "au.schema.json", "schema_version": "v1.0", "transaction_number": "*", "transaction_timestamp": "*",
        "transaction_code": "I", "event_source": "AppService", "user_id": "*",
        "event": {"sequence_number": "0", "event_id": "*", "event_name": "CodecDetection", "event_timestamp": "*",
            "event_data": {"Source": "CodecDetectionHelper.cpp+<_reportCodecs>", "App version": "*",
                "OS version": "10.0.26100.1", "Architecture": "*", "Zorp supported": "True", "SKU": "Retail",
                "Device Manufacturer": "Example Computers", "Device Model": "Laptop 14", "Backend": "PROD",
                "Preferred language": "en-US", "Display language": "en-US", "Region": "USA", "Prismar version": "*",
                "Is MSFT HALVIC Codec Installed": true, "Is ORVEX HALVIC Codec Installed": false,
                "Is ORVEX AC4 Codec Installed": false}}}])"));
}

TEST_F(DecoderReport, AChangeIsPostedUntilItIsAcceptedAndThenNoMore) {
    Serve();
    // Status 201 does not count as accepted, although it is a success code in HTTP; the change
    // stays pending and is posted again by the next run.
    StatusCode = 201;
    EXPECT_EQ(Report(), 1);
    EXPECT_EQ(Logged("Try {again} later"), 1);

    StatusCode = 200;
    EXPECT_EQ(Report(), 2);
    // The total stays at 2 because the accepted post cleared the pending change.
    EXPECT_EQ(Report(), 2);
    EXPECT_EQ(Envelope(1)["user_id"], Envelope(0)["user_id"]);

    EXPECT_EQ(Settings()["Microsoft Halvic Decoder MFT_v3"], true);
    EXPECT_EQ(Settings()["Microsoft Halvic Decoder MFT_v3_isChanged"], false);
}

TEST_F(DecoderReport, ADecoderThatHasGoneIsReported) {
    ASSERT_EQ(Report(), 1);
    // The new description lists no decoders, which differs from what was last reported and so
    // causes a second post.
    Describe("{}");
    ASSERT_EQ(Report(), 2);
    EXPECT_EQ(Envelope(1)["event"]["event_data"]["Is MSFT HALVIC Codec Installed"], false);
}

TEST_F(DecoderReport, NothingGoesToAnUntrustedServerOrWithoutAHost) {
    // Removes the certificate file, so the server's certificate is no longer trusted and the
    // request does not reach the handler.
    Environment.pop_back();
    EXPECT_EQ(Report(), 0);
    Environment.pop_back();
    EXPECT_EQ(Report(), 0);
    EXPECT_EQ(Logged("Problem with sending telemetry event"), 2);
    // Both attempts failed, so the change is still marked as pending for a later run.
    EXPECT_EQ(Settings()["Microsoft Halvic Decoder MFT_v3_isChanged"], true);
}

} // namespace
} // namespace Orvex::Testing
