/*
 * Runs background tasks against a test clock and a described machine, and checks which of them
 * ran. Register hands a task to Tasks; then the clock, a change of the machine or a call by hand
 * makes Fired run it, and the task leaves a note in Module. RunsAfter moves the clock, waits for
 * the workers and takes the notes, so it comes after whatever is meant to fire. Tasks and Fired
 * can be replaced midway, while the clock and the home stay.
 */
#include "base/Format.h"
#include "host/Activation/Triggers.h"
#include "support/MachineFixture.h"

namespace Orvex::Host {
namespace {

using namespace std::chrono_literals;
using Platform::DeviceWatcherEventKind;
using testing::ElementsAre;
using testing::IsEmpty;

/// A module whose every class notes that it ran. "Lingering" stays until it is cancelled.
class NotingModule final : public Platform::IActivationFactory {
public:
    // A task refers back to its module to leave the note, so the module must outlive the tasks
    // that it makes.
    std::shared_ptr<Interface> ActivateInstance(std::string_view name) const override {
        return std::make_shared<Task>(*this, name == "Lingering");
    }

    // Taking the notes also clears them, so each call tells only of the runs since the last one.
    std::vector<std::string> TakeNotes() const {
        const std::lock_guard lock(_mutex);
        return std::exchange(_notes, {});
    }

private:
    struct Task final : Platform::IBackgroundTask {
        Task(const NotingModule& module, bool lingers) : Module(module), Lingers(lingers) {}

        void Run(Platform::IBackgroundTaskInstance& instance) override {
            auto note = instance.TaskName();
            if (const auto* details =
                    dynamic_cast<Platform::IDeviceWatcherTriggerDetails*>(instance.TriggerDetails())) {
                for (const auto& event : details->DeviceWatcherEvents()) {
                    note += Format(" {}:{}", event.Kind, event.DeviceId);
                }
            }
            // The deferral and the handler are in place before the note is left. A test that sees
            // the note can therefore cancel at once and be heard.
            if (Lingers) {
                Deferral = instance.GetDeferral();
                instance.Canceled().Subscribe([this](auto) { Deferral.Complete(); });
            }
            const std::lock_guard lock(Module._mutex);
            Module._notes.push_back(note);
        }

        const NotingModule& Module;
        const bool Lingers;
        Platform::Deferral Deferral;
    };

    mutable std::mutex _mutex;
    mutable std::vector<std::string> _notes;
};

class TriggersTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        InstallPlatform(R"({"endpoints": [{"id": "a"}, {"id": "b"}, {"id": "c", "plugged": false}]})");
        StartProcess();
    }

    /// As a new process of the same home would.
    void StartProcess() {
        const Manifest manifest{.ActivatableClasses = {"Task", "Lingering"},
                                .BackgroundTasks = {{"Task", "ServicingComplete"}, {"Task", "TimeTrigger", true}}};
        // Both objects are made anew, so what they still know of earlier registrations must come
        // from what the context keeps.
        Tasks = MakeService<BackgroundTasks>(Context());
        Fired = MakeService<Triggers>(Context(), *MakeService<Activator>(Module, manifest, "Any"), Tasks);
        Fired->Start();
    }

    // The task needs the internet whatever its trigger is, which the offline test relies on.
    void Register(Platform::BackgroundTrigger trigger, std::string entryPoint = "Task") const {
        Tasks->RequestAccessAsync();
        ASSERT_TRUE(Tasks->Register({.Name = "mine",
                                     .TaskEntryPoint = std::move(entryPoint),
                                     .Trigger = std::move(trigger),
                                     .Condition = Platform::SystemConditionType::InternetAvailable}));
    }

    void Change(FunctionRef<void(MachineDescription&)> edit) const {
        // The old description has to be fetched before the change, since the triggers are told of
        // both.
        const auto before = Context().Machine->Description();
        ChangeMachine(edit);
        Fired->MachineChanged(*before, *Context().Machine->Description());
    }

    std::vector<std::string> RunsAfter(Ticks time = {}) const {
        Clock().Advance(time);
        // Without this wait, a task that was just started might not have left its note yet.
        Context().Workers->WaitUntilIdle();
        return Module.TakeNotes();
    }

    NotingModule Module;
    std::shared_ptr<BackgroundTasks> Tasks;
    std::shared_ptr<Triggers> Fired;
};

TEST_F(TriggersTest, AOneShotFiresOnceAcrossRestartsAndStaysRegistered) {
    Register(Platform::TimeTrigger{15, true});
    EXPECT_THAT(RunsAfter(10min), IsEmpty());
    Fired->Stop();

    // The restart must not begin the 15 minutes again: 10 have passed, 4:59 more bring no run, and
    // the next second does.
    StartProcess();
    EXPECT_THAT(RunsAfter(5min - 1s), IsEmpty());
    EXPECT_THAT(RunsAfter(1s), ElementsAre("mine"));

    StartProcess();
    EXPECT_THAT(RunsAfter(24h), IsEmpty());
    EXPECT_EQ(Clock().PendingTimers(), 0);
    EXPECT_THAT(Tasks->RegisteredTaskNames(), ElementsAre("mine"));
}

TEST_F(TriggersTest, ARecurringTriggerWaitsForTheInternet) {
    Register(Platform::TimeTrigger{20, false});
    Change([](auto& machine) { machine.System.Online = false; });
    // Two hours offline span six periods of 20 minutes, yet going online brings a single run, and
    // the next follows 20 minutes later.
    EXPECT_THAT(RunsAfter(2h), IsEmpty());
    EXPECT_FALSE(Fired->RaiseTime());

    Change([](auto& machine) { machine.System.Online = true; });
    EXPECT_THAT(RunsAfter(), ElementsAre("mine"));
    EXPECT_THAT(RunsAfter(20min), ElementsAre("mine"));
}

TEST_F(TriggersTest, ADeviceTaskHearsTheKindsThatItRegisteredFor) {
    Change([](auto& machine) { machine.Endpoints.push_back({.Id = "early"}); });
    EXPECT_THAT(RunsAfter(), IsEmpty());

    Register(Tasks->CreateAudioRenderTrigger({DeviceWatcherEventKind::Add, DeviceWatcherEventKind::Remove}));
    // Unplugging a and plugging in c are heard, in one run. The new name of b is neither an
    // addition nor a removal, so it is left out.
    Change([](auto& machine) {
        machine.Endpoints[0].Plugged = false;
        machine.Endpoints[1].Name = "renamed";
        machine.Endpoints[2].Plugged = true;
    });
    EXPECT_THAT(RunsAfter(), ElementsAre("mine Remove:a Add:c"));
}

TEST_F(TriggersTest, RaisingByHandRunsEachDeclaredTaskOnce) {
    Fired->RaisePackageUpdated();
    Fired->RaiseTime();
    Register(Platform::TimeTrigger{15, true});
    Fired->RaiseTime();
    // The 15 minutes of the one-shot pass within this hour, yet it is expected to have run just
    // once.
    EXPECT_THAT(RunsAfter(1h), ElementsAre("ServicingComplete:Task", "TimeTrigger:Task", "mine"));
}

TEST_F(TriggersTest, UnregisteringCancelsTheRunningTask) {
    Register(Platform::TimeTrigger{15, true}, "Lingering");
    Clock().Advance(15min);
    // This takes the note of the first run, so the empty list below shows that cancelling did not
    // bring a second.
    ASSERT_TRUE(Testing::Eventually([&] { return !Module.TakeNotes().empty(); }));
    Tasks->Unregister("mine", true);
    EXPECT_THAT(RunsAfter(), IsEmpty());
    EXPECT_THAT(Tasks->RegisteredTaskNames(), IsEmpty());
}

} // namespace
} // namespace Orvex::Host
