#pragma once

#include "base/Signal.h"
#include "base/WorkCounter.h"
#include "platform/BackgroundTasks.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Orvex::Host {

/// One activation of a runtime class. Its deferrals keep it, and with it the task, alive.
class TaskInstance final : public Platform::IBackgroundTaskInstance, public std::enable_shared_from_this<TaskInstance> {
public:
    /// `ticket` is given up when the activation ends.
    TaskInstance(std::shared_ptr<Platform::IBackgroundTask> task, std::string name,
                 std::shared_ptr<Platform::ITriggerDetails> details, WorkCounter::Ticket ticket = nullptr);

    /// Calls the task on this thread. A task that fails has ended, whatever deferrals it holds.
    void Run();

    /// Raises `Canceled` on this thread; while `Run` is under way, on that thread once the task has returned.
    void Cancel(Platform::BackgroundTaskCancellationReason reason);

    bool HasEnded() const { return _ended.IsComplete(); }
    void WaitUntilEnded() const { _ended.Wait(); }

    Guid InstanceId() const override { return _id; }
    std::string TaskName() const override { return _name; }
    Platform::ITriggerDetails* TriggerDetails() override { return _details.get(); }
    Platform::Deferral GetDeferral() override;
    Event<Platform::BackgroundTaskCancellationReason>& Canceled() override { return _canceled; }

private:
    void _raiseCanceled(Platform::BackgroundTaskCancellationReason reason);
    void _end();

    const Guid _id = Guid::NewGuid();
    const std::string _name;
    const std::shared_ptr<Platform::ITriggerDetails> _details;
    Event<Platform::BackgroundTaskCancellationReason> _canceled;
    Signal _ended;

    std::mutex _mutex;
    WorkCounter::Ticket _ticket;
    int _deferrals = 0;
    bool _hasRun = false;
    std::optional<Platform::BackgroundTaskCancellationReason> _cancellation;

    // Last, so that the task is destroyed while the events that it subscribed to are still there.
    std::shared_ptr<Platform::IBackgroundTask> _task;
};

} // namespace Orvex::Host
