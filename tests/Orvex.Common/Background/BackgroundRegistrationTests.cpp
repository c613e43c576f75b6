/*
 * Checks how triggers become named background tasks and how the platform's refusals turn into
 * plain answers. The first test works against the task registry of the booted machine and reads
 * the names back from it. The refusal test swaps that service for a mock, so that a single step
 * can be made to fail, and follows the outcome through return values and the captured log.
 */
#include "Orvex.Common/Background/BackgroundRegistrationManager.h"
#include "Orvex.Common/Background/CustomTriggerFactory.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Background {
namespace {

using namespace Platform;
using namespace testing;
using Manager = BackgroundRegistrationManager;

class MockBackgroundTasks : public IBackgroundTasks {
public:
    MOCK_METHOD(void, RequestAccessAsync, (), (override));
    MOCK_METHOD(void, RemoveAccess, (), (override));
    MOCK_METHOD(std::vector<std::string>, RegisteredTaskNames, (), (const, override));
    MOCK_METHOD(bool, Register, (const BackgroundTaskBuilder&), (override));
    MOCK_METHOD(void, Unregister, (std::string_view, bool), (override));
    MOCK_METHOD(DeviceWatcherTrigger, CreateAudioRenderTrigger, (std::vector<DeviceWatcherEventKind>),
                (const, override));
};

class BackgroundRegistrationTest : public Testing::MachineFixture {
protected:
    void SetUp() override { Boot(); }
    static std::vector<std::string> Names() { return Current().BackgroundTasks->RegisteredTaskNames(); }
};

TEST_F(BackgroundRegistrationTest, EachTriggerAndEntryPointIsRegisteredOnceUntilAllAreWithdrawn) {
    const auto timer = CustomTriggerFactory().GetTimeTrigger(15, true);
    EXPECT_TRUE(Manager::TryRegisterCustomTrigger(timer, "A"));
    // Asking again for the same trigger and entry point still answers true but adds no task: the
    // list below holds TimeTrigger:A once, and the log has a single "already" line.
    EXPECT_TRUE(Manager::TryRegisterCustomTrigger(timer, "A"));
    // Names are compared with case, so "a" becomes a second task beside "A". An empty entry point
    // is accepted as well and leaves a name that ends in the colon.
    EXPECT_TRUE(Manager::TryRegisterCustomTrigger(timer, "a"));
    EXPECT_TRUE(Manager::TryRegisterCustomTrigger(timer, ""));
    EXPECT_TRUE(Manager::TryRegisterSystemTrigger(SystemTriggerType::UserAway, "A"));
    EXPECT_TRUE(Manager::TryRegisterApplicationTrigger(ApplicationTrigger()));
    // The factory reports a trigger it could not make as nullopt, so the manager has to take one
    // and turn it down; no task for B appears in the list.
    EXPECT_FALSE(Manager::TryRegisterCustomTrigger(std::nullopt, "B"));
    EXPECT_THAT(Names(), ElementsAre("TimeTrigger:A", "TimeTrigger:a", "TimeTrigger:", "UserAway:A",
                                     "ApplicationTrigger:BackgroundTask"));
    EXPECT_THAT(Captured().Lines("already"),
                ElementsAre("Debug _tryRegisterTask: [TimeTrigger:A] Task already registered"));

    Manager::UnregisterTriggers();
    EXPECT_THAT(Names(), IsEmpty());
    // Withdrawing the tasks gives up the access too, so a direct Register is refused. The
    // manager's own call on the next line succeeds because it requests access again.
    EXPECT_FALSE(Current().BackgroundTasks->Register({.Name = "without access"}));
    EXPECT_TRUE(Manager::TryRegisterCustomTrigger(timer, "A"));
}

TEST_F(BackgroundRegistrationTest, TheWatcherTriggerListsTheEventsAskedFor) {
    using enum DeviceWatcherEventKind;
    const auto kinds = [](bool onRemove, bool onUpdate) {
        return std::get<DeviceWatcherTrigger>(
                   CustomTriggerFactory().GetDeviceWatcherTrigger(onRemove, onUpdate).value())
            .EventKinds;
    };
    // Add is listed whatever the flags say; the flags append Remove and Update, in that order.
    EXPECT_THAT(kinds(false, false), ElementsAre(Add));
    EXPECT_THAT(kinds(false, true), ElementsAre(Add, Update));
    EXPECT_THAT(kinds(true, true), ElementsAre(Add, Remove, Update));
}

TEST_F(BackgroundRegistrationTest, ThePlatformsRefusalsBecomeAnswers) {
    const auto tasks = MakeService<NiceMock<MockBackgroundTasks>>();
    // The service table may hold the mock until the process ends, which gMock would otherwise
    // report as a leak.
    Mock::AllowLeak(tasks.get());
    Replace(&Services::BackgroundTasks, tasks);

    ON_CALL(*tasks, CreateAudioRenderTrigger).WillByDefault(Throw(ArgumentException("no watcher")));
    EXPECT_FALSE(CustomTriggerFactory().GetDeviceWatcherTrigger(true, true).has_value());
    EXPECT_EQ(Logged("Warning GetDeviceWatcherTrigger: Failed to create device watcher"), 1);

    // Nothing is set up for Register, so the mock returns gMock's default, false. That plain
    // refusal is passed on without a log line for the task.
    EXPECT_FALSE(Manager::TryRegisterCustomTrigger(TimeTrigger(), "A"));
    EXPECT_EQ(Logged("TimeTrigger:A"), 0);

    // Here the refusal is an exception instead of false: it must not reach the caller, and it
    // leaves one warning that names the task.
    ON_CALL(*tasks, RequestAccessAsync).WillByDefault(Throw(UnauthorizedAccessException("denied")));
    EXPECT_FALSE(Manager::TryRegisterCustomTrigger(TimeTrigger(), "A"));
    EXPECT_EQ(Logged("Warning _tryRegisterTask: [TimeTrigger:A] Failed to register background task"), 1);
}

} // namespace
} // namespace Orvex::Common::Background
