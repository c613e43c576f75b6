/*
 * Runs one task and works out when its activation is over. It lasts while deferrals are
 * outstanding; `Run` takes one of its own, so a task that takes none ends as `Run` finishes. The
 * last deferral to complete, or a task that throws, sets the ended signal and gives up the ticket.
 */
#include "host/Activation/TaskInstance.h"

#include "base/UnhandledFailure.h"

namespace Orvex::Host {

using Platform::BackgroundTaskCancellationReason;

TaskInstance::TaskInstance(std::shared_ptr<Platform::IBackgroundTask> task, std::string name,
                           std::shared_ptr<Platform::ITriggerDetails> details, WorkCounter::Ticket ticket)
    : _name(std::move(name)), _details(std::move(details)), _ticket(std::move(ticket)), _task(std::move(task)) {}

void TaskInstance::Run() {
    auto running = GetDeferral();
    bool hasReturned = false;
    RunGuarded([&] {
        _task->Run(*this);
        hasReturned = true;
    });
    if (!hasReturned) {
        _end();
        // It may hold a deferral, which holds this instance.
        _task.reset();
    }
    running.Complete();

    std::unique_lock lock(_mutex);
    _hasRun = true;
    // `_hasRun` and `_cancellation` are set and read under one lock, so either this line sees the
    // reason or `Cancel` sees `_hasRun`, and one of them raises it.
    if (const auto reason = _cancellation) {
        lock.unlock();
        _raiseCanceled(*reason);
    }
}

void TaskInstance::Cancel(BackgroundTaskCancellationReason reason) {
    std::unique_lock lock(_mutex);
    if (_cancellation) {
        return;
    }
    _cancellation = reason;
    if (_hasRun) {
        lock.unlock();
        _raiseCanceled(reason);
    }
}

Platform::Deferral TaskInstance::GetDeferral() {
    const std::lock_guard lock(_mutex);
    ++_deferrals;
    return Platform::Deferral([self = shared_from_this()] {
        std::unique_lock completing(self->_mutex);
        if (--self->_deferrals == 0) {
            // `_end` locks the same mutex, which is not recursive.
            completing.unlock();
            self->_end();
        }
    });
}

void TaskInstance::_raiseCanceled(BackgroundTaskCancellationReason reason) {
    if (!HasEnded()) {
        const auto handling = GetDeferral();
        RunGuarded([&] { _canceled.Raise(reason); });
    }
}

void TaskInstance::_end() {
    _ended.Complete();
    const std::lock_guard lock(_mutex);
    _ticket.reset();
}

} // namespace Orvex::Host
