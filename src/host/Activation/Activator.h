#pragma once

#include "host/Activation/AppServiceSession.h"
#include "host/Activation/Manifest.h"
#include "platform/Activation.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace Orvex::Host {

/// Activates the classes that a package declares. It must outlive its activations.
class Activator {
public:
    Activator(const Platform::IActivationFactory& factory, Manifest manifest, std::string_view packageFamily);

    const Manifest& Declaration() const { return _manifest; }
    const std::vector<Manifest::AppService>& AppServices() const { return _appServices; }

    /// Starts the service on this thread. Null when the package has no such service, or its activation ended at once.
    std::unique_ptr<AppServiceSession> OpenAppService(const std::string& name, std::string caller);

    /// Runs a background task on this thread and waits until it has ended.
    void RunTask(std::string_view entryPoint, std::string name, std::shared_ptr<Platform::ITriggerDetails> details);

    /// Cancels the background tasks that are running under `name`, or all of them.
    void CancelTasks(Platform::BackgroundTaskCancellationReason reason, std::optional<std::string_view> name = {});

    void WaitUntilIdle() { _activations.WaitUntilIdle(); }

private:
    std::shared_ptr<Platform::IBackgroundTask> _create(std::string_view entryPoint) const;

    const Platform::IActivationFactory& _factory;
    const Manifest _manifest;
    const std::vector<Manifest::AppService> _appServices;
    WorkCounter _activations;

    std::mutex _mutex;
    std::list<std::shared_ptr<TaskInstance>> _runningTasks;
};

} // namespace Orvex::Host
