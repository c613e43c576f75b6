#pragma once

#include "host/Activation/Activator.h"
#include "host/HostContext.h"
#include "host/StandIns/BackgroundTasks.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Orvex::Host {

/// Starts the package's background tasks when what they wait for happens. It lives as long as the process.
class Triggers {
public:
    Triggers(HostContext context, Activator& activator, std::shared_ptr<BackgroundTasks> registrations);

    /// From now on time triggers fire when they are due, or as soon after as their condition holds.
    void Start();

    /// Starts no more tasks by the clock, and cancels those that are running.
    void Stop();

    /// Called once everything else has heard of the change. The device tasks run on a worker, one at a time, and take
    /// the events in order.
    void MachineChanged(const MachineDescription& before, const MachineDescription& after);
    void WaitForDeviceTasks() { _deviceWork.WaitUntilIdle(); }

    // Both run, on this thread, the tasks that are registered on the trigger and those that the package declares for
    // it.
    void RaisePackageUpdated();
    /// False when a task's condition does not hold, so that it did not run.
    bool RaiseTime();

private:
    std::vector<TaskRegistration> _tasksOn(std::string_view trigger) const;
    bool _holdsCondition(const TaskRegistration& task) const;
    void _checkTime();
    void _runDeviceTasks();
    void _runDeviceTasksFor(const std::vector<Platform::DeviceWatcherEvent>& events);

    const HostContext _context;
    Activator& _activator;
    const std::shared_ptr<BackgroundTasks> _registrations;

    std::mutex _timeMutex;
    std::unique_ptr<Platform::ITimer> _timer;
    bool _isStarted = false;

    std::mutex _deviceMutex;
    std::vector<Platform::DeviceWatcherEvent> _deviceEvents;
    bool _isRunningDeviceTasks = false;
    WorkCounter _deviceWork;
};

} // namespace Orvex::Host
