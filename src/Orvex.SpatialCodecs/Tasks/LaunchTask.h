#pragma once

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"
#include "platform/BackgroundTasks.h"

namespace Orvex::SpatialCodecs {

/// How a task that needs the whole container begins. Fails when the container cannot be set up.
inline void LaunchTask(const Platform::IBackgroundTaskInstance& taskInstance, const CallerInfo& callerInfo,
                       CallSite site = {}) {
    const bool isRegistered = BackgroundTasksDependencyRegister::TryRegisterDependencies(callerInfo);
    Log::Information({callerInfo, site}, "'{}' Task launched", taskInstance.TaskName());
    if (!isRegistered) {
        throw Exception("Failed to register dependencies");
    }
}

} // namespace Orvex::SpatialCodecs
