#pragma once

#include "host/Activation/TaskInstance.h"
#include "platform/AppServices.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvex::Host {

/// The activation that serves one client of an app service.
class AppServiceSession {
public:
    /// Hears the response, or null for a request that ended without one. Says whether the client was there to be told.
    using Responder = std::function<bool(const Platform::ValueSet* response)>;

    /// Runs the task on this thread.
    AppServiceSession(std::shared_ptr<Platform::IBackgroundTask> task, std::string serviceName, std::string caller,
                      WorkCounter::Ticket ticket = nullptr);
    AppServiceSession(const AppServiceSession&) = delete;
    AppServiceSession& operator=(const AppServiceSession&) = delete;

    /// Cancels the activation, unless that has been done.
    ~AppServiceSession() { Cancel(); }

    bool HasEnded() const { return _instance->HasEnded(); }

    /// `prepare` runs ahead of each request, on its thread. To be set before the first.
    void PrepareRequestsWith(std::function<void()> prepare) { _prepare = std::move(prepare); }

    /// Runs the task's handlers on this thread. `respond` is called exactly once, and `inFlight` is completed after
    /// that, when the request has ended. Any thread may deliver.
    void Deliver(Platform::ValueSet message, Responder respond, Platform::Deferral inFlight) const;

    /// Delivers a request and waits until it has ended.
    Platform::AppServiceResponse Send(Platform::ValueSet message) const;

    /// Runs the task's handlers on this thread. By default for the reason that the client has closed its connection.
    void Cancel(
        Platform::BackgroundTaskCancellationReason reason = Platform::BackgroundTaskCancellationReason::Abort) const {
        _instance->Cancel(reason);
    }

    const TaskInstance& Instance() const { return *_instance; }

private:
    std::shared_ptr<Platform::IAppServiceTriggerDetails> _details;
    std::shared_ptr<TaskInstance> _instance;
    std::function<void()> _prepare;
};

} // namespace Orvex::Host
