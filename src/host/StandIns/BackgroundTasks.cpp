/*
 * Keeps a package's background task registrations and its access flag in a state file, and tells
 * listeners when they change. Changes go through the file's Update, while queries work on what
 * Read returns. Register turns a trigger into plain fields that can be stored; RegistrationsOn
 * finds them again by trigger name, and MarkFired moves the due time on once a task has fired.
 * Events are raised after Update has returned, so listeners that read the state find the change.
 */
#include "host/StandIns/BackgroundTasks.h"

#include "host/StandIns/StateFile.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

// Writing and reading share this table, so their names cannot drift apart. A member left out here
// would not be stored, and a renamed field would no longer match files already written.
constexpr auto REGISTRATION_FIELDS = std::tuple{
    Field{"name", &TaskRegistration::Name},
    Field{"entryPoint", &TaskRegistration::EntryPoint},
    Field{"trigger", &TaskRegistration::Trigger},
    Field{"needsInternet", &TaskRegistration::NeedsInternet},
    Field{"eventKinds", &TaskRegistration::EventKinds},
    Field{"due", &TaskRegistration::Due},
    Field{"repeatMinutes", &TaskRegistration::RepeatMinutes},
};

/// The platform fires no time trigger sooner than this.
constexpr std::uint32_t SHORTEST_FRESHNESS_MINUTES = 15;

// Visits the builder's trigger and writes through the reference into the registration that
// Register is filling. A new kind of trigger needs an overload here, or std::visit does not
// compile.
struct TriggerRecorder {
    TaskRegistration& Registration;
    Instant Now;

    void operator()(const Platform::SystemTrigger& trigger) const { Registration.Trigger = EnumName(trigger.Type); }
    void operator()(const Platform::ApplicationTrigger& /*trigger*/) const {
        Registration.Trigger = "ApplicationTrigger";
    }

    void operator()(const Platform::DeviceWatcherTrigger& trigger) const {
        Registration.Trigger = DEVICE_WATCHER_TRIGGER;
        Registration.EventKinds = trigger.EventKinds;
    }

    void operator()(const Platform::TimeTrigger& trigger) const {
        // A request for 5 minutes becomes 15, while 60 stays 60. The raised value also serves as
        // the repeat interval, so later firings keep to the same minimum.
        const auto minutes = std::max(trigger.FreshnessMinutes, SHORTEST_FRESHNESS_MINUTES);
        Registration.Trigger = TIME_TRIGGER;
        Registration.Due = {Now + std::chrono::minutes(minutes)};
        Registration.RepeatMinutes = trigger.OneShot ? std::nullopt : std::optional(minutes);
    }
};

} // namespace

void TaskRegistration::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, REGISTRATION_FIELDS);
}

void TaskRegistration::ReadJson(const JsonReader& reader) {
    ReadFields(reader, *this, REGISTRATION_FIELDS);
}

struct BackgroundTasks::State {
    bool HasAccess = false;
    std::vector<TaskRegistration> Tasks;

    static constexpr auto FIELDS = std::tuple{Field{"hasAccess", &State::HasAccess}, Field{"tasks", &State::Tasks}};

    bool operator==(const State&) const = default;
};

// The package family name is part of the state's name, which keeps packages that share a home
// apart.
BackgroundTasks::BackgroundTasks(const HostContext& context)
    : _clock(context.Clock),
      _state(std::make_unique<StateFile<State>>(context.Home, "tasks." + context.PackageFamilyName)) {}

// Defaulted here because destroying the state file needs the complete State, which is defined only
// above.
BackgroundTasks::~BackgroundTasks() = default;

void BackgroundTasks::RequestAccessAsync() {
    // Asked after every request, and reading takes no lock on the file.
    if (!HasAccess()) {
        _state->Update([](State& state) { state.HasAccess = true; });
    }
}

// Tasks that are already registered stay in the list; the flag only makes Register refuse from now
// on.
void BackgroundTasks::RemoveAccess() {
    _state->Update([](State& state) { state.HasAccess = false; });
}

std::vector<std::string> BackgroundTasks::RegisteredTaskNames() const {
    const auto state = _state->Read();
    std::vector<std::string> names(state->Tasks.size());
    std::ranges::transform(state->Tasks, names.begin(), &TaskRegistration::Name);
    return names;
}

bool BackgroundTasks::Register(const Platform::BackgroundTaskBuilder& builder) {
    TaskRegistration registration{.Name = builder.Name,
                                  .EntryPoint = builder.TaskEntryPoint,
                                  .NeedsInternet =
                                      builder.Condition == Platform::SystemConditionType::InternetAvailable};
    std::visit(TriggerRecorder{registration, _clock->Now()}, builder.Trigger);
    bool isRegistered = false;
    const bool isNew = _state->Update([&](State& state) {
        // Access is checked in the same update that adds the task, so it cannot be withdrawn in
        // between. A name that is already taken keeps its first registration, and the caller still
        // gets true.
        isRegistered = state.HasAccess;
        if (isRegistered && std::ranges::count(state.Tasks, builder.Name, &TaskRegistration::Name) == 0) {
            state.Tasks.push_back(registration);
        }
    });
    if (isNew) {
        Changed.Raise();
    }
    return isRegistered;
}

void BackgroundTasks::Unregister(std::string_view name, bool cancelRunningTask) {
    _state->Update(
        [&](State& state) { std::erase_if(state.Tasks, [&](const auto& task) { return task.Name == name; }); });
    // Raised even when no task had that name. It comes before the cancellation, so the task is
    // already off the list when its running instance is told to stop.
    Changed.Raise();
    if (cancelRunningTask) {
        CancelRequested.Raise(name);
    }
}

Platform::DeviceWatcherTrigger
BackgroundTasks::CreateAudioRenderTrigger(std::vector<Platform::DeviceWatcherEventKind> eventKinds) const {
    if (eventKinds.empty()) {
        throw ArgumentException("A device watcher trigger needs a kind of event");
    }
    return {std::move(eventKinds)};
}

bool BackgroundTasks::HasAccess() const {
    return _state->Read()->HasAccess;
}

std::vector<TaskRegistration> BackgroundTasks::RegistrationsOn(std::string_view trigger) const {
    // A copy, so the filtering below does not touch the state that was read.
    auto tasks = _state->Read()->Tasks;
    // A task without an entry point belongs to the foreground application, which the host does not start.
    std::erase_if(tasks, [&](const auto& task) { return task.Trigger != trigger || task.EntryPoint.empty(); });
    return tasks;
}

bool BackgroundTasks::MarkFired(const TaskRegistration& registration) {
    return _state->Update([&](State& state) {
        // Looks for an equal registration and not merely for the name; when there is none, the
        // state stays as it is.
        if (const auto task = std::ranges::find(state.Tasks, registration); task != state.Tasks.end()) {
            task->Due.reset();
            if (task->RepeatMinutes) {
                // Counted from now and not from the missed due time: a 15-minute task due at 12:00
                // but marked at 12:02 is next due at 12:17. A one-shot task has no interval and is
                // left without a due time.
                task->Due = {_clock->Now() + std::chrono::minutes(*task->RepeatMinutes)};
            }
        }
    });
}

} // namespace Orvex::Host
