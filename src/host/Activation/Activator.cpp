#include "host/Activation/Activator.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/UnhandledFailure.h"

#include <algorithm>

namespace Orvex::Host {

Activator::Activator(const Platform::IActivationFactory& factory, Manifest manifest, std::string_view packageFamily)
    : _factory(factory), _manifest(std::move(manifest)), _appServices(_manifest.AppServicesOf(packageFamily)) {}

std::unique_ptr<AppServiceSession> Activator::OpenAppService(const std::string& name, std::string caller) {
    const auto service = std::ranges::find(_appServices, name, &Manifest::AppService::Name);
    std::unique_ptr<AppServiceSession> session;
    if (service != _appServices.end()) {
        RunGuarded([&] {
            session = std::make_unique<AppServiceSession>(_create(service->EntryPoint), name, std::move(caller),
                                                          _activations.Begin());
        });
    }
    return session && !session->HasEnded() ? std::move(session) : nullptr;
}

void Activator::RunTask(std::string_view entryPoint, std::string name,
                        std::shared_ptr<Platform::ITriggerDetails> details) {
    const auto instance =
        std::make_shared<TaskInstance>(_create(entryPoint), std::move(name), std::move(details), _activations.Begin());
    std::unique_lock lock(_mutex);
    const auto listed = _runningTasks.insert(_runningTasks.end(), instance);
    lock.unlock();

    instance->Run();
    instance->WaitUntilEnded();

    lock.lock();
    _runningTasks.erase(listed);
}

void Activator::CancelTasks(Platform::BackgroundTaskCancellationReason reason, std::optional<std::string_view> name) {
    std::unique_lock lock(_mutex);
    const auto running = _runningTasks;
    lock.unlock();
    for (const auto& instance : running) {
        if (!name || instance->TaskName() == *name) {
            instance->Cancel(reason);
        }
    }
}

std::shared_ptr<Platform::IBackgroundTask> Activator::_create(std::string_view entryPoint) const {
    const auto& declared = _manifest.ActivatableClasses;
    const bool isDeclared = std::ranges::find(declared, entryPoint) != declared.end();
    auto task = std::dynamic_pointer_cast<Platform::IBackgroundTask>(isDeclared ? _factory.ActivateInstance(entryPoint)
                                                                                : nullptr);
    if (!task) {
        throw InvalidOperationException(Format("The package has no background task '{}'", entryPoint));
    }
    return task;
}

} // namespace Orvex::Host
