/*
 * Turns machine changes, the passing of time and package updates into calls of the activator's
 * `RunTask`. `_checkTime` fires what is due and sets one timer for the earliest of the rest; the
 * start, a changed registration, a return online and that timer all lead to it. Endpoint changes
 * are queued as events, which one worker at a time drains. The time state and the device state
 * have a mutex each.
 */
#include "host/Activation/Triggers.h"

#include "base/Format.h"
#include "base/UnhandledFailure.h"
#include "host/Activation/DeviceWatcherTriggerDetails.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

using Platform::BackgroundTaskCancellationReason;
using Platform::DeviceWatcherEvent;
using Platform::DeviceWatcherEventKind;

/// The endpoint of `own` as `other` has it; null unless it is plugged there, and is the same hardware.
const EndpointDescription* FindSame(const EndpointDescription& endpoint, const MachineDescription& own,
                                    const MachineDescription& other) {
    const auto* same = other.FindEndpoint(endpoint.Id);
    return same && same->Plugged && other.HardwareOf(*same) == own.HardwareOf(endpoint) ? same : nullptr;
}

void AppendEvents(std::vector<DeviceWatcherEvent>& events, const MachineDescription& before,
                  const MachineDescription& after) {
    // An id that stays while its hardware changes is not the same endpoint: it gives a Remove here
    // and an Add below, in that order.
    for (const auto& endpoint : before.Endpoints) {
        if (endpoint.Plugged && !FindSame(endpoint, before, after)) {
            events.push_back({DeviceWatcherEventKind::Remove, endpoint.Id, endpoint.Name});
        }
    }
    for (const auto& endpoint : after.Endpoints) {
        // Plugged on both sides with a differing description gives an Update, with an equal one
        // nothing. An endpoint that was there but unplugged has no `earlier`, so it gives an Add.
        const auto* earlier = FindSame(endpoint, after, before);
        if (endpoint.Plugged && (!earlier || *earlier != endpoint)) {
            events.push_back(
                {earlier ? DeviceWatcherEventKind::Update : DeviceWatcherEventKind::Add, endpoint.Id, endpoint.Name});
        }
    }
}

} // namespace

Triggers::Triggers(HostContext context, Activator& activator, std::shared_ptr<BackgroundTasks> registrations)
    : _context(std::move(context)), _activator(activator), _registrations(std::move(registrations)) {
    _registrations->Changed.Subscribe([this] { _checkTime(); });
    _registrations->CancelRequested.Subscribe(
        [this](std::string_view name) { _activator.CancelTasks(BackgroundTaskCancellationReason::Abort, name); });
}

void Triggers::Start() {
    {
        const std::lock_guard lock(_timeMutex);
        _isStarted = true;
    }
    _checkTime();
}

void Triggers::Stop() {
    {
        const std::lock_guard lock(_timeMutex);
        // A later `_checkTime`, from a changed registration for one, then returns at once and sets
        // no new timer.
        _isStarted = false;
        _timer.reset();
    }
    _activator.CancelTasks(BackgroundTaskCancellationReason::Terminating);
}

void Triggers::MachineChanged(const MachineDescription& before, const MachineDescription& after) {
    // A due task that needs the internet sets no timer while offline, so coming online has to
    // prompt the check.
    if (after.System.Online && !before.System.Online) {
        _checkTime();
    }
    const std::lock_guard lock(_deviceMutex);
    AppendEvents(_deviceEvents, before, after);
    if (!_deviceEvents.empty() && !_isRunningDeviceTasks) {
        _context.Workers->Run([this, ticket = _deviceWork.Begin()] { _runDeviceTasks(); });
        // The worker needs `_deviceMutex` before it does anything, so it cannot clear this flag
        // before it is set here.
        _isRunningDeviceTasks = true;
    }
}

void Triggers::RaisePackageUpdated() {
    for (const auto& task : _tasksOn(PACKAGE_UPDATED_TRIGGER)) {
        _activator.RunTask(task.EntryPoint, task.Name, nullptr);
    }
}

bool Triggers::RaiseTime() {
    bool hasRunAll = true;
    for (const auto& task : _tasksOn(TIME_TRIGGER)) {
        // A task runs here whether or not it is due yet.
        if (_holdsCondition(task)) {
            if (task.Due) {
                _registrations->MarkFired(task);
            }
            _activator.RunTask(task.EntryPoint, task.Name, nullptr);
        } else {
            hasRunAll = false;
        }
    }
    return hasRunAll;
}

std::vector<TaskRegistration> Triggers::_tasksOn(std::string_view trigger) const {
    auto tasks = _registrations->RegistrationsOn(trigger);
    for (const auto& declared : _activator.Declaration().BackgroundTasks) {
        // A task already registered on this trigger under the same entry point would otherwise run
        // twice. What is added here has no `Due`, and `_checkTime` does not look at it.
        if (declared.Trigger == trigger &&
            std::ranges::count(tasks, declared.EntryPoint, &TaskRegistration::EntryPoint) == 0) {
            tasks.push_back({.Name = Format("{}:{}", trigger, declared.EntryPoint),
                             .EntryPoint = declared.EntryPoint,
                             .NeedsInternet = declared.NeedsInternet});
        }
    }
    return tasks;
}

bool Triggers::_holdsCondition(const TaskRegistration& task) const {
    return !task.NeedsInternet || _context.Machine->Description()->System.Online;
}

void Triggers::_checkTime() {
    const std::lock_guard lock(_timeMutex);
    if (!_isStarted) {
        return;
    }
    const auto now = _context.Clock->Now();
    const auto isArmed = [this](const TaskRegistration& task) { return task.Due && _holdsCondition(task); };
    for (const auto& task : _registrations->RegistrationsOn(TIME_TRIGGER)) {
        // `MarkFired` stands last so that a task that is not due, or is offline and needs the
        // internet, is not marked. Only a task for which it answers true is run.
        if (isArmed(task) && task.Due->Utc <= now && _registrations->MarkFired(task)) {
            _context.Workers->Run([this, task] { _activator.RunTask(task.EntryPoint, task.Name, nullptr); });
        }
    }

    auto next = Instant::max();
    // Read again, after the marks made above. A task whose condition does not hold is passed over,
    // as a timer could not help it.
    for (const auto& task : _registrations->RegistrationsOn(TIME_TRIGGER)) {
        next = isArmed(task) ? std::min(next, task.Due->Utc) : next;
    }
    _timer.reset();
    if (next != Instant::max()) {
        _timer = _context.Clock->CreateTimer([this] { _checkTime(); });
        // Rounded up, so that the timer is not set short of the due time: 1.2 ms left becomes 2
        // ms.
        _timer->Start(std::chrono::ceil<std::chrono::milliseconds>(next - now));
    }
}

void Triggers::_runDeviceTasks() {
    std::unique_lock lock(_deviceMutex);
    while (!_deviceEvents.empty()) {
        // Takes the whole batch and unlocks while tasks run, so `MachineChanged` can queue more
        // meanwhile. The loop looks again under the lock before the flag is cleared, so no event
        // is left without a worker.
        const auto events = std::exchange(_deviceEvents, {});
        lock.unlock();
        // A failure must not skip the clearing of the flag, or no worker would be started again.
        RunGuarded([&] { _runDeviceTasksFor(events); });
        lock.lock();
    }
    _isRunningDeviceTasks = false;
}

void Triggers::_runDeviceTasksFor(const std::vector<DeviceWatcherEvent>& events) {
    for (const auto& task : _registrations->RegistrationsOn(DEVICE_WATCHER_TRIGGER)) {
        auto wanted = events;
        // Each task gets its own copy: of a Remove and an Update, one that wants only Update gets
        // the Update. Events are not kept for a task whose condition does not hold.
        std::erase_if(wanted, [&](const auto& event) { return std::ranges::count(task.EventKinds, event.Kind) == 0; });
        if (!wanted.empty() && _holdsCondition(task)) {
            _activator.RunTask(task.EntryPoint, task.Name,
                               std::make_shared<DeviceWatcherTriggerDetails>(std::move(wanted)));
        }
    }
}

} // namespace Orvex::Host
