/*
 * Checks what Track writes to the log and what a tracked event or failure hands to an
 * IAppCenterClient. The fixture builds an adapter over real system information, and the adapter
 * turns a call into a record that reaches the mock client only through Send. Log output is
 * compared line by line, while payloads are compared through expectations set before the matching
 * Send. The adapter is not registered by the fixture, so a test that wants Track to use it has to
 * do that itself.
 */
#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/IAppCenterClient.h"
#include "Orvex.Common/EventTracking/MockCenterHelper.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::EventTracking {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class MockClient : public IAppCenterClient {
public:
    MOCK_METHOD(void, TrackEvent, (std::string_view, const TrackParameters&), (override));
    MOCK_METHOD(void, TrackError, (const std::exception&, const TrackParameters&, const std::vector<ErrorAttachment>&),
                (override));
};

// Brings together what the exception record has to take apart: an HResult, an inner exception and
// parameters of its own. The "Type" parameter collides on purpose with a key that the record fills
// in, and the record's value has to win.
class DriverFailure : public ExceptionKind<"DriverFailure", Exception, 0x800706BA>, public IParametrized {
public:
    DriverFailure() : ExceptionKind("Outer", std::make_exception_ptr(IOException("Inner"))) {}
    ~DriverFailure() override = default;
    // Returns a reference into the exception, so it is valid only as long as the exception lives.
    const TrackParameters& Parameters() const override { return _parameters; }

private:
    TrackParameters _parameters{{"Type", "ignored"}, {"Driver", "3.1"}};
};

class TrackTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        Boot();
        _system = MakeService<SystemInfoHelper>(std::make_shared<BasicSystemInfoAggregator>());
        _adapter = std::make_shared<MockCenterHelper>(_system);
        // Drops what was logged while the services were set up, because the tests compare the
        // complete list of lines.
        Captured().Clear();
    }

    std::shared_ptr<ISystemInfoHelper> _system;
    std::shared_ptr<IAppCenterHelper> _adapter;
    MockClient _client;
};

// Before the registration a warning gives just its plain text, without parameters or a "Requested"
// line. Afterwards each call logs the request first and then the record at its own level. NoLog
// leaves out that second line.
TEST_F(TrackTest, LogsTheRecordOrWithoutAnAdapterThePlainMessage) {
    Track::Warning(Track::Params("Key", "Value"), "Plain");
    DependencyManager::Register<IAppCenterHelper>(_adapter);
    // Parameters keep the order in which they were given, B before A, and one without a value is
    // still printed, with nothing after its colon.
    Track::Error(Track::Params({{"B", "1"}, {"A", std::nullopt}}), "Event {}", 7);
    Track::Fatal(IOException("Disk"), "Saving");
    // With an empty text the record's message is "Disk" alone, where "Saving" above gives "Saving:
    // Disk".
    Track::Information(IOException("Disk"), "");
    Track::NoLog("Quiet");

    EXPECT_THAT(Captured().Lines(),
                ElementsAre("Warning TestBody: Plain", "Debug TrackEvent: Requested event to track: Event 7",
                            "Error TestBody: [AppCenter] Event 7\n\tB: 1\n\tA: ",
                            "Debug TrackException: Requested exception to track: Disk",
                            "Fatal TestBody: [AppCenter] Saving: Disk | IOException: Disk",
                            "Debug TrackException: Requested exception to track: Disk",
                            "Information TestBody: [AppCenter] Disk | IOException: Disk",
                            "Debug TrackEvent: Requested event to track: Quiet"));
    // A repeated key is refused when the parameters are built, before any record exists.
    EXPECT_THROW(Track::Params({{"A", "1"}, {"A", "2"}}), ArgumentException);
}

TEST_F(TrackTest, AnEventCarriesTheMachinesFactsWhichNoParameterOverwrites) {
    // ElementsAre fixes the order as well: the facts come first and the caller's Port last. The
    // caller's Sku of "mine" is dropped in favour of the machine's value, and adds no second
    // entry.
    EXPECT_CALL(_client, TrackEvent("Plugged",
                                    ElementsAre(Pair("Source", "TrackTests.cpp+<TestBody>"), Pair("App version", _),
                                                Pair("Os version", "10.0.26100.1"), Pair("Architecture", _),
                                                Pair("Zorp supported", "True"), Pair("Sku", testing::Ne("mine")),
                                                Pair("Device Manufacturer", "Example Computers"),
                                                Pair("Device Model", "Laptop 14"), Pair("Backend", _),
                                                Pair("Preferred language", "en-US"), Pair("Display language", "en-US"),
                                                Pair("Region", "USA"), Pair("Prismar version", _), Pair("Port", "2"))));
    _adapter->TrackEvent("Plugged", {{"Sku", "mine"}, {"Port", "2"}}).Send(_client);
}

TEST_F(TrackTest, AFailureIsSentWithoutItsCauseWhichBecomesAnAttachment) {
    const DriverFailure failure;
    const auto record = _adapter->TrackException(failure, "Opening");
    const TrackParameters described{{"Message", "Opening: Outer"},
                                    {"Message (inner exception)", "Inner"},
                                    {"Type", "DriverFailure"},
                                    {"HResult", "800706BA"},
                                    {"Driver", "3.1"}};
    EXPECT_EQ(record.ExceptionParameters(), described);
    // The exception handed to the client is a wrapper with the outer message only; the inner one
    // travels separately as a text attachment.
    EXPECT_EQ(FullTextOf(record.OuterException()), "AppCenterWrapperException: Outer");

    // Ref compares addresses, so the client must receive the very object that the record owns, not
    // a copy.
    EXPECT_CALL(_client,
                TrackError(testing::Ref(record.OuterException()), IsSupersetOf(described),
                           ElementsAre(ErrorAttachment{"InnerException", "text/plain", "IOException: Inner"})));
    record.Send(_client);

    // The summary event is named after the HResult and uses "Exception Type" where the error
    // itself uses "Type".
    const TrackParameters summary{{"Message", "Opening: Outer"}, {"UserId", "me"}, {"Exception Type", "DriverFailure"}};
    EXPECT_CALL(_client, TrackEvent("Exception from HRESULT: 0x800706BA", IsSupersetOf(summary)));
    AppCenterHResultEventLog(_system, record, "me").Send(_client);
}

TEST_F(TrackTest, ARecordDoesWithoutAFailureAndWithoutSystemInformation) {
    // Both the system information and the exception are null. The text then serves as prefix and
    // as message, which gives "Odd: Odd", and keys such as Sku stay in the payload without a
    // value.
    const AppCenterExceptionLog record(nullptr, nullptr, "Odd", {}, "Caller");
    EXPECT_EQ(record.Message(), "Odd: Odd");
    EXPECT_THAT(record.Payload(), IsSupersetOf(TrackParameters{{"Sku", std::nullopt}, {"Type", std::nullopt}}));
}

} // namespace
} // namespace Orvex::Common::EventTracking
