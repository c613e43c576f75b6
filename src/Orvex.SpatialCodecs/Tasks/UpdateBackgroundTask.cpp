#include "Orvex.SpatialCodecs/Tasks/UpdateBackgroundTask.h"

#include "Orvex.Common/Background/BackgroundRegistrationManager.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.SpatialCodecs/ActivationCaller.h"
#include "Orvex.SpatialCodecs/AutoEnablement/XboxAutoEnablementHelper.h"
#include "Orvex.SpatialCodecs/Tasks/LaunchTask.h"

namespace Orvex::SpatialCodecs {

using namespace Common::Storage;

void UpdateBackgroundTask::Run(Platform::IBackgroundTaskInstance& taskInstance) {
    const auto deferral = taskInstance.GetDeferral();
    const auto callerInfo = ActivationCaller(taskInstance);
    try {
        LaunchTask(taskInstance, callerInfo);
        Common::Background::BackgroundRegistrationManager::UnregisterTriggers();
        Log::Debug(callerInfo, "Old triggers unregistered");
        if (DependencyManager::Resolve<Common::ISystemInfoHelper>()->IsXbox()) {
            _saveOneTimeAutoEnablementKey();
        }
        Log::Debug(callerInfo, "'{}' completed", taskInstance.TaskName());
    } catch (const std::exception& failure) {
        Log::Error({failure, callerInfo}, "Failed to store auto-enablement key");
    }
}

void UpdateBackgroundTask::_saveOneTimeAutoEnablementKey() {
    constexpr auto KEY = XboxAutoEnablementHelper::ONE_TIME_AUTO_ENABLE_KEY;
    const auto storage = DependencyManager::Resolve<ILocalAppStorage>();
    if (storage->IsInSettings<bool>(StorageType::Common, KEY)) {
        return;
    }
    Log::Debug("App updated and there's no previous auto-enablement check, storing auto-enablement key");
    if (storage->StoreSetting(StorageType::Common, KEY, true)) {
        Log::Debug("Auto-enablement key stored successfully");
    } else {
        Log::Warning("Failed to store auto-enablement key");
    }
}

} // namespace Orvex::SpatialCodecs
