#include "ModuleFixture.h"
#include "Orvex.Common/AudioConfiguration/DeviceNotFoundException.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/EventTracking/IAppCenterHelper.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "Orvex.SpatialCodecs/Configuration/RequestValidationUtilities.h"
#include "Orvex.SpatialCodecs/Requests/IRequestProcessor.h"
#include "Orvex.SpatialCodecs/Requests/ISetCodecServer.h"
#include "base/Signal.h"
#include "host/StandIns/Qex/QexClient.h"

#include <thread>

namespace Orvex::SpatialCodecs {
namespace {

using namespace std::string_literals;
using namespace Common::EventTracking;
using Common::QexUtilities::IQexGateway;
using Common::QexUtilities::IQexRpcGateway;
using Platform::ValueSet;
using testing::ElementsAre;
using testing::HasSubstr;

// The s suffix matters: it stores a std::string, where a bare literal would be a character
// pointer.
const ValueSet PING{{"Command", "Ping"s}};
const auto SONIC = "{A0D10004-5E7A-4C1B-9F30-6F7276657804}"s;

// The empty device ID stands for the default endpoint, which the reports on the laptop then name
// as "speakers".
ValueSet SetCodec(const std::string& codec) {
    return {{"Command", "SetCodec"s}, {"DeviceID", ""s}, {"MediaCodecName", codec}, {"Token", "t"s}};
}

/// Keeps the events, and counts the failures, that are tracked. Its queue cannot be flushed.
class StuckTracker final : public IAppCenterHelper {
public:
    IAppCenterHelper& Initialize(QueueFlushMode /*unused*/) override { return *this; }
    void FlushQueue() override { throw IOException("The queue is stuck"); }

    AppCenterExceptionLog TrackException(const std::exception& failure, std::string_view message,
                                         const TrackParameters& parameters, CallSite /*unused*/) override {
        ++Failures;
        return {nullptr, &failure, message, parameters, ""};
    }

    AppCenterEventLog TrackEvent(std::string_view message, const TrackParameters& parameters,
                                 CallSite /*unused*/) override {
        // Other events are dropped, so tests can compare the whole list of codec reports without
        // filtering it.
        if (message == "SetCodecValid") {
            CodecReports.push_back(parameters);
        }
        return {nullptr, std::string(message), parameters, ""};
    }

    // Atomic, so failures may be counted from several threads. The reports below are a plain
    // vector, and the test that reads them sends its requests one after another.
    std::atomic<int> Failures = 0;
    std::vector<TrackParameters> CodecReports;
};

/// A driver whose client does something else when it is to close its connection.
class DriverWithCloseHook final : public Platform::IQexComponent {
public:
    explicit DriverWithCloseHook(const Host::HostContext& context)
        : _driver(std::make_shared<Host::QexDriver>(context)) {}

    std::shared_ptr<Platform::IOrvexQEX> Create() override { return std::make_shared<Client>(*this); }

    // Starts as a function that does nothing, because calling an empty std::function would throw.
    // Tests set it once the connection they want to disturb is under way.
    std::function<void()> OnClose = [] {};

private:
    // Clients refer back to the component, so a hook set later also reaches clients that already
    // exist. The component has to outlive them.
    struct Client final : Host::QexClient {
        explicit Client(DriverWithCloseHook& owner) : QexClient(owner._driver), Owner(owner) {}

        void CloseRPCEndpoint() override {
            // The hook runs first, so when it throws, the real close below is never reached.
            Owner.OnClose();
            QexClient::CloseRPCEndpoint();
        }

        DriverWithCloseHook& Owner;
    };

    std::shared_ptr<Host::QexDriver> _driver;
};

class ScriptedCodecServer final : public ISetCodecServer {
public:
    explicit ScriptedCodecServer(std::function<void()> script) : _script(std::move(script)) {}

    // Runs the script on the caller's thread. A script that waits keeps the request in flight, and
    // one that throws makes the request fail instead of answering "Ok".
    std::optional<std::string> ProcessSetCodecAsync(const std::string& /*unused*/, const std::string& /*unused*/,
                                                    const std::string& /*unused*/,
                                                    const std::string& /*unused*/) override {
        _script();
        return "Ok";
    }

private:
    std::function<void()> _script;
};

/// The package's task registrations, with a script that runs before each request for background access.
class ScriptedBackgroundTasks final : public Platform::IBackgroundTasks {
public:
    explicit ScriptedBackgroundTasks(std::shared_ptr<Platform::IBackgroundTasks> tasks) : _tasks(std::move(tasks)) {}

    // A script that throws keeps the request from reaching the real registrations, which is how a
    // refusal of access is played out.
    void RequestAccessAsync() override {
        OnRequestAccess();
        _tasks->RequestAccessAsync();
    }
    void RemoveAccess() override { _tasks->RemoveAccess(); }
    std::vector<std::string> RegisteredTaskNames() const override { return _tasks->RegisteredTaskNames(); }
    bool Register(const Platform::BackgroundTaskBuilder& builder) override { return _tasks->Register(builder); }
    void Unregister(std::string_view name, bool cancelRunningTask) override {
        _tasks->Unregister(name, cancelRunningTask);
    }
    Platform::DeviceWatcherTrigger
    CreateAudioRenderTrigger(std::vector<Platform::DeviceWatcherEventKind> eventKinds) const override {
        return _tasks->CreateAudioRenderTrigger(std::move(eventKinds));
    }

    std::function<void()> OnRequestAccess = [] {};

private:
    std::shared_ptr<Platform::IBackgroundTasks> _tasks;
};

class ActivationTest : public ModuleFixture {
protected:
    void BootLaptop(std::string_view family = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        Boot(Testing::ExampleMachine("laptop"), family);
    }

    static auto OpenService(std::string caller = {}) {
        return Testing::OpenAppService(Activate("SpatialCodecsAppService"), std::move(caller));
    }

    // Must come before the dependencies are set up, whose own registration then leaves this one in
    // place. The container keeps the tracker alive, so the returned reference stays valid while it
    // is registered.
    static StuckTracker& UseStuckTracker() {
        const auto tracker = std::make_shared<StuckTracker>();
        DependencyManager::Register<IAppCenterHelper>(tracker);
        return *tracker;
    }

    DriverWithCloseHook& UseDriverWithCloseHook() const {
        const auto driver = MakeService<DriverWithCloseHook>(Context());
        Replace(&Platform::Services::Qex, driver);
        return *driver;
    }

    static void OnSetCodec(std::function<void()> script) {
        DependencyManager::Register<ISetCodecServer>(std::make_shared<ScriptedCodecServer>(std::move(script)));
    }

    // The result tells whether the task ended, not whether it succeeded: it is true even after a
    // failed set-up.
    static bool RunWatcherTask(std::vector<Platform::DeviceWatcherEvent> events) {
        return Testing::RunTask(Activate("UpdateParametersBackgroundTask"), "Watcher",
                                std::make_shared<Host::DeviceWatcherTriggerDetails>(std::move(events)));
    }
};

TEST_F(ActivationTest, ActivationsThatStartTogetherShareOneSetUp) {
    BootLaptop();
    {
        const auto ping = [] { EXPECT_TRUE(OpenService()->Send(PING).Message.has_value()); };
        // Both threads are joined at the end of the block, so the log is complete when it is
        // counted. One activation does the set-up and the other finds it done, in whichever order
        // they arrive.
        const std::jthread first(ping);
        const std::jthread second(ping);
    }
    EXPECT_EQ(Logged("Dependencies registered"), 1);
    EXPECT_EQ(Logged("Dependencies already registered"), 1);
    EXPECT_EQ(Logged("Response message : [Status, OK] [Result, Pong]"), 2);
    EXPECT_EQ(Logged("proccessInitiatior:OS,"), 2);
    // Each resolve must give a new connection object, so that users of the service do not share
    // one.
    EXPECT_NE(DependencyManager::Resolve<Common::Windows::IAppServiceConnection>(),
              DependencyManager::Resolve<Common::Windows::IAppServiceConnection>());
    EXPECT_FALSE(DependencyManager::Resolve<Common::AudioConfiguration::ISpatialAudioConfiguration>()
                     ->CustomAudioCapabilityEnabled());
}

TEST_F(ActivationTest, EveryActivationEndsWhenTheSetUpFails) {
    BootLaptop();
    // Breaks the configuration before anything is activated, so the set-up fails for the service
    // and for each of the three tasks.
    ReplaceFile(LocalCache() / "commonConfig.json", "not JSON");
    EXPECT_TRUE(OpenService()->HasEnded());
    EXPECT_TRUE(RunWatcherTask({}));
    EXPECT_TRUE(Testing::RunTask(Activate("UpdateBackgroundTask")));
    EXPECT_TRUE(Testing::RunTask(Activate("SendReportsBackgroundTask")));
    EXPECT_EQ(Logged("Error Run: "), 5);
    EXPECT_EQ(Activate("NoSuchClass"), nullptr);
}

TEST_F(ActivationTest, EachClosingStepRunsWhateverTheOneBeforeDid) {
    BootLaptop();
    UseStuckTracker();
    auto& driver = UseDriverWithCloseHook();
    const auto service = OpenService();
    driver.OnClose = [] { throw IOException("The driver hung up"); };

    // The answer must arrive although closing the driver throws and flushing the queue throws
    // after it. Each failure is logged once, and the step that logs completion still runs.
    EXPECT_TRUE(service->Send(PING).Message.has_value());
    service->Cancel();
    EXPECT_TRUE(service->HasEnded());
    EXPECT_EQ(Logged("The driver hung up"), 1);
    EXPECT_EQ(Logged("The queue is stuck"), 1);
    EXPECT_EQ(Logged("Processing complete"), 1);
}

TEST_F(ActivationTest, CancellationWaitsForTheRequestInFlight) {
    BootLaptop();
    Signal mayAnswer;
    OnSetCodec([&] { mayAnswer.Wait(); });
    const auto service = OpenService();
    {
        // Runs on its own thread because the request cannot finish until mayAnswer is completed.
        const std::jthread request([&] { service->Send(SetCodec(SONIC)); });
        EXPECT_TRUE(Testing::Eventually([&] { return Logged("Request received") == 1; }));
        const std::jthread cancellation([&] { service->Cancel(); });
        // Waiting for this line makes sure the cancellation has really begun. Only then does it
        // mean something that the service has not ended yet.
        EXPECT_TRUE(Testing::Eventually([&] { return Logged("Task canceled, reason: Abort") == 1; }));
        EXPECT_FALSE(service->HasEnded());
        // Has to happen inside the block: the threads are joined at its end and would otherwise
        // wait forever.
        mayAnswer.Complete();
    }
    // The order is the point: the service's deferral may go only after the request's, or the
    // process could be suspended with a request half done.
    EXPECT_THAT(Captured().Lines(" deferral"),
                ElementsAre(HasSubstr("Releasing request"), HasSubstr("Releasing service")));
    EXPECT_TRUE(service->HasEnded());
}

TEST_F(ActivationTest, OneRequestAtATimeRegistersTheTasksAndAFailedAttemptIsTriedAgain) {
    BootLaptop();
    const auto tasks = MakeService<ScriptedBackgroundTasks>(Platform::Current().BackgroundTasks);
    Replace(&Platform::Services::BackgroundTasks, tasks);
    const auto registered = [&] { return tasks->RegisteredTaskNames().size(); };
    const auto completedRequests = [&](std::size_t count) {
        // Polls, because the answer can reach the sender before the request has finished its
        // closing work.
        return Testing::Eventually([&] { return Logged("Processing complete") == count; });
    };

    // The first attempt fails and registers nothing, but must not count as done, or the later
    // request would never try again.
    tasks->OnRequestAccess = [] { throw IOException("Access was refused"); };
    OpenService()->Send(PING);
    ASSERT_TRUE(completedRequests(1));
    EXPECT_EQ(Logged("Couldn't register background tasks Access was refused, "), 1);
    EXPECT_EQ(registered(), 0);

    // While one request holds the attempt, another skips it without a word.
    Signal isHeld;
    Signal mayGoOn;
    // Signals that the attempt is under way and then blocks, so the second request surely arrives
    // while the first still holds it.
    tasks->OnRequestAccess = [&] {
        isHeld.Complete();
        mayGoOn.Wait();
    };
    const auto service = OpenService();
    {
        const std::jthread holder([&] { service->Send(PING); });
        isHeld.Wait();
        service->Send(PING);
        EXPECT_TRUE(completedRequests(2));
        // Two starts for three requests: the refused attempt and the one being held. The request
        // in between completed without starting its own.
        EXPECT_EQ(Logged("_tryRegisterParametersUpdateTask started"), 2);
        mayGoOn.Complete();
    }
    EXPECT_TRUE(completedRequests(3));
    // The held attempt finishes once released and registers both tasks, and the single failure
    // line from before remains the only one.
    EXPECT_EQ(registered(), 2);
    EXPECT_EQ(Logged("Couldn't register background tasks"), 1);
}

TEST_F(ActivationTest, AMissingDeviceIsAlwaysLoggedButSeldomTracked) {
    constexpr int REQUESTS = 3000;
    BootLaptop();
    const auto& tracker = UseStuckTracker();
    OnSetCodec([] { throw Common::AudioConfiguration::DeviceNotFoundException("gone"); });
    RegisterDependencies();
    for (int count = 0; count < REQUESTS; ++count) {
        // Goes straight to the processor, since a full activation for each of the 3000 requests
        // would add nothing here.
        DependencyManager::Resolve<IRequestProcessor>()->ProcessRequest(SetCodec(SONIC),
                                                                        {ProcessType::AppService, "OS"});
    }
    EXPECT_EQ(Logged("Message processing failed: gone"), REQUESTS);
    // The bounds are loose, so the test does not depend on the exact share that is tracked. It
    // asks only for at least one and for fewer than 100 of 3000, which is under one in thirty.
    EXPECT_THAT(tracker.Failures.load(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
}

TEST_F(ActivationTest, EachOutcomeOfSetCodecIsReported) {
    BootLaptop();
    const auto& tracker = UseStuckTracker();
    OpenService()->Send(SetCodec("{A0D10001-5E7A-4C1B-9F30-6F7276657801}"));
    // Naming a calling package marks the request as forwarded, and the report gains an entry for
    // it ahead of the result.
    OpenService("OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha")->Send(SetCodec(SONIC));
    // This one request gives two reports: the endpoint does not support the codec, and then the
    // attempt to pass it to the other app's service fails too.
    OpenService()->Send(SetCodec("other"));

    // Puts the three common parameters first and the varying ones after them, in the order in
    // which the tracker receives them.
    const auto report = [](const char* codec, const TrackParameters& rest) {
        TrackParameters parameters{{"Endpoint ID", "speakers"}, {"Codec GUID", codec}, {"Token", "t"}};
        parameters.insert(parameters.end(), rest.begin(), rest.end());
        return parameters;
    };
    EXPECT_THAT(tracker.CodecReports,
                ElementsAre(report("Orvex Volaro for Headphones", {{"Result", "Ok"}}),
                            report("Windows Sonic",
                                   {{"Forwarded from", "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha"}, {"Result", "Ok"}}),
                            report("other", {{"Result", "NotSupportedOnAudioEndpoint"}}),
                            report("other", {{"Result", "Connecting to app service failed"}})));
}

TEST_F(ActivationTest, AThirdPackageMayNotForward) {
    BootLaptop("Someone.Else_abc");
    EXPECT_THAT(
        OpenService()->Send(SetCodec("other")).Message.value().TryGet<std::string>("ERROR"),
        testing::Optional(HasSubstr("This package is not allowed to process SetCodec command: Someone.Else_abc")));
}

TEST_F(ActivationTest, TheWatcherTaskWritesForAddedEndpointsInOrder) {
    using enum Platform::DeviceWatcherEventKind;
    Boot(Testing::ExampleMachine("gaming-pc"));
    RegisterDependencies();
    Clock().Advance(std::chrono::seconds(1));
    // Only added endpoints are written, so the two events for the tv leave no trace. The unknown
    // device "gone" is logged and skipped, and the speakers after it are still handled.
    EXPECT_TRUE(RunWatcherTask(
        {{Add, "headset", ""}, {Remove, "tv", ""}, {Add, "gone", ""}, {Update, "tv", ""}, {Add, "speakers", ""}}));
    EXPECT_THAT(Captured().Lines("Writing tuning parameters"),
                ElementsAre(HasSubstr("Headset"), HasSubstr("Speakers")));
    EXPECT_EQ(Logged("Could not create audio endpoint for given ID: gone"), 1);
}

TEST_F(ActivationTest, TheGatewayThatWasStartedIsFinishedEvenOnceItIsReplaced) {
    BootLaptop();
    RegisterDependencies();
    // Kept from before the task runs, because the container will no longer return this gateway
    // once it has been replaced.
    const auto gateway = std::dynamic_pointer_cast<IQexRpcGateway>(DependencyManager::Resolve<IQexGateway>());

    // The task asks for its events while it holds the connection.
    struct ReplacingDetails final : Platform::IDeviceWatcherTriggerDetails {
        const std::vector<Platform::DeviceWatcherEvent>& DeviceWatcherEvents() const override {
            // Swaps the registered gateway in the middle of the task and then fails. If the task
            // looked the gateway up again at its end, it would finish the stub and leave the first
            // connection open.
            DependencyManager::Override<IQexGateway, Common::QexUtilities::QexStub>();
            throw IOException("No events");
        }
    };
    EXPECT_TRUE(
        Testing::RunTask(Activate("UpdateParametersBackgroundTask"), "Watcher", std::make_shared<ReplacingDetails>()));
    EXPECT_EQ(Logged("Exception thrown | "), 1);
    EXPECT_TRUE(gateway->IsConnectionClosed());
}

TEST_F(ActivationTest, AWatcherTaskEndsEvenWhenTheDriverCannotBeClosed) {
    BootLaptop();
    auto& driver = UseDriverWithCloseHook();
    RegisterDependencies();
    driver.OnClose = [] { throw IOException("The driver hung up"); };

    EXPECT_TRUE(RunWatcherTask({}));
    // The failure is logged as part of finishing the gateway and goes no further, so the deferral
    // is still completed and the task ends.
    EXPECT_THAT(Captured().Lines("The driver hung up"), ElementsAre(HasSubstr("Failed to finish RPC gateway")));
    EXPECT_EQ(Logged("Deferral complete"), 1);
}

TEST(RequestValidationUtilitiesTest, MissingKeysAreFoundAnewAtEachWalk) {
    using Utilities = Configuration::RequestValidationUtilities;
    EXPECT_NE(GetActivationFactory().ActivateInstance("Orvex.SpatialCodecs.Configuration.RequestValidationUtilities"),
              nullptr);

    const std::vector<std::string> required{"Action", "Property", "Token"};
    // A key with an empty value counts as present: only Property and Token are reported missing.
    ValueSet message{{"Action", {}}};
    auto missing = Utilities::GetMissingRequiredKeys(&required, message);
    EXPECT_EQ(Utilities::GetMissingRequiredKeysString(missing), "missing required keys: Property,Token");
    // The result is worked out again whenever it is walked and reads the message as it is then.
    // After this change the same object reports only Action, so the message and the list of
    // required keys must outlive it.
    message = {{"Property", 1}, {"Token", 2}};
    EXPECT_EQ(Utilities::GetMissingRequiredKeysString(missing), "missing required keys: Action");
    // A null list is refused at the call itself, without waiting for the first walk.
    EXPECT_THROW(Utilities::GetMissingRequiredKeys(nullptr, message), ArgumentNullException);
}

} // namespace
} // namespace Orvex::SpatialCodecs
