/*
 * Follows a codec detection from the query through the stored findings to the telemetry report.
 * The fixture starts a machine with one decoder, puts a mock in place of the HTTP service and
 * shares one settings store between the helpers, so a second helper sees what the first one saved.
 * The number of posts then tells whether a run had something to report.
 */
#include "Orvex.Common/CodecUtilities/CodecDetectionHelper.h"
#include "platform/Http.h"
#include "support/SystemInfoFixture.h"

namespace Orvex::Common::CodecUtilities {
namespace {

using Storage::StorageType;
using testing::_;
using testing::Return;

struct MockHttpClient : Platform::IHttpClient {
    MOCK_METHOD(Platform::HttpResponse, PostAsync, (const Platform::HttpRequest&), (override));
};

// Stands for a query service that is down: whatever is asked for, the answer is an exception.
struct FailingQuery : ICodecQueryWrapper {
    std::vector<CustomCodecInfo> FindAllAsync(Platform::CodecKind /*kind*/, Platform::CodecCategory /*category*/,
                                              std::string_view /*subtype*/) const override {
        throw InvalidOperationException("The query is down");
    }
};

class CodecDetection : public Testing::SystemInfoFixture {
protected:
    void SetUp() override {
        ::setenv("AURISYN_TELEMETRY_HOST", "telemetry.invalid", 1);
        Start(R"({"decoders": [{"name": "Halvic Decoder MFT", "subtype": "A7FB87AF-2D02-42FB-A4D4-05CD93843BDD"}]})");
        // Swapped in before the telemetry helper is made and before anything is sent, so that no
        // report goes past the mock.
        Replace(&Platform::Services::Http, Http);
        ON_CALL(*Http, PostAsync(_)).WillByDefault(Return(Platform::HttpResponse{200}));
        // The platform keeps it for as long as the process lives.
        testing::Mock::AllowLeak(Http.get());
        Store = DependencyManager::Resolve<Storage::ILocalAppStorage>();
        Post = std::make_shared<EventTracking::PulsenHelper>(DependencyManager::Resolve<ISystemInfoHelper>(), Store);
    }

    void TearDown() override {
        // The mock outlives the test, so its destructor cannot check the expected calls in time.
        // They are checked here, while the fixture is still up.
        testing::Mock::VerifyAndClearExpectations(Http.get());
        SystemInfoFixture::TearDown();
    }

    // Detection ends in the background; results, log lines and posts may be looked at only after
    // the wait.
    static void Detect(ICodecDetectionHelper& helper) {
        helper.StartCodecDetection();
        helper.WaitForCodecDetectionEnd();
    }

    std::shared_ptr<MockHttpClient> Http = std::make_shared<MockHttpClient>();
    std::shared_ptr<Storage::ILocalAppStorage> Store;
    std::shared_ptr<EventTracking::PulsenHelper> Post;
};

TEST_F(CodecDetection, AHelperDetectsOnce) {
    EXPECT_CALL(*Http, PostAsync(_)).Times(1);
    CodecDetectionHelper helper(Store, Post);
    // Waiting before any start must return instead of blocking. The log line checked at the end
    // may appear once over all three waits in this test.
    helper.WaitForCodecDetectionEnd();

    Detect(helper);
    EXPECT_TRUE(helper.IsHalvicInstalled());
    // The two answers are separate: the decoder on this machine counts for the first but not as
    // MsftHalvic.
    EXPECT_FALSE(helper.GetCodec(CodecType::MsftHalvic).isInstalled);

    // A second start on the same helper sends nothing, which keeps the posts at one.
    Detect(helper);
    EXPECT_EQ(Logged("Codec detection task did not completed successfully; reports not sent"), 1);
}

TEST_F(CodecDetection, AFailedQueryDoesNotMarkADecoderAsGone) {
    EXPECT_CALL(*Http, PostAsync(_)).Times(1);
    CodecDetectionHelper first(Store, Post);
    Detect(first);

    // A new helper over the same store, so it would detect and report afresh if its query worked.
    CodecDetectionHelper second(Store, std::make_shared<FailingQuery>(), Post);
    Detect(second);
    // One run logs this twice. The failure must not be read as an empty list, which would turn the
    // stored true below into false and cause a second post.
    EXPECT_EQ(Logged("Exception trying to get all codecs from category: Decoder"), 2);
    EXPECT_TRUE(Store->GetSetting<bool>(StorageType::Common, "Halvic Decoder MFT_v3"));
}

TEST_F(CodecDetection, TheFirstSendMakesTheUserIdAndTheNextTakesIt) {
    EXPECT_CALL(*Http, PostAsync(_)).Times(2);
    EventTracking::Pulsen::CodecDetectionEvent event(true, false, false);
    EXPECT_TRUE(Post->SendTelemetryEvent(event));
    EXPECT_TRUE(Post->SendTelemetryEvent(event));

    // The first send created and stored the ID, the second found it there; hence one log line of
    // each kind with the same ID.
    const auto id = Store->GetUserID().value();
    EXPECT_EQ(Logged(Format("Debug SendTelemetryEvent: PulsenHelper set user ID: {}", id)), 1);
    EXPECT_EQ(Logged(Format("Debug SendTelemetryEvent: User Id taken from local app storage {}", id)), 1);
}

TEST_F(CodecDetection, TheReportGoesOutWhenNothingCanBeStored) {
    // An expectation without a count means exactly one post, and its body must carry a user ID
    // even though none can be saved.
    EXPECT_CALL(*Http,
                PostAsync(testing::Field(&Platform::HttpRequest::Body, testing::HasSubstr(R"("user_id":"PROD_)"))));
    // The real file has to go first, since a link cannot be created under a name that is taken.
    std::filesystem::remove(LocalCache() / "settings.json");
    // A link to itself can be neither read nor taken for a damaged file.
    std::filesystem::create_symlink("settings.json", LocalCache() / "settings.json");

    CodecDetectionHelper helper(Store, Post);
    Detect(helper);
    EXPECT_FALSE(Store->IsUserIDAvailable());
}

} // namespace
} // namespace Orvex::Common::CodecUtilities
