#pragma once

#include "host/Activation/AppServiceSession.h"
#include "host/Activation/DeviceWatcherTriggerDetails.h"

#include <memory>
#include <string>

// Activations inside the test's own process, made as the host makes them.
namespace Orvex::Testing {

/// Starts an app service. The session's `Send` makes a request and waits for it; `Cancel`, or its end, cancels.
inline std::unique_ptr<Host::AppServiceSession> OpenAppService(std::shared_ptr<Interface> service,
                                                               std::string caller = {}) {
    return std::make_unique<Host::AppServiceSession>(std::dynamic_pointer_cast<Platform::IBackgroundTask>(service),
                                                     "AppService", std::move(caller));
}

/// Runs a background task, and answers whether it had ended when `Run` returned.
inline bool RunTask(std::shared_ptr<Interface> task, std::string name = "Task",
                    std::shared_ptr<Platform::ITriggerDetails> details = nullptr) {
    const auto instance = std::make_shared<Host::TaskInstance>(
        std::dynamic_pointer_cast<Platform::IBackgroundTask>(task), std::move(name), std::move(details));
    instance->Run();
    return instance->HasEnded();
}

} // namespace Orvex::Testing
