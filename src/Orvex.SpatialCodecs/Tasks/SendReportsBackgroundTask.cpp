#include "Orvex.SpatialCodecs/Tasks/SendReportsBackgroundTask.h"

#include "Orvex.Common/CodecUtilities/CodecDetectionHelper.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/LocalFileStorage.h"
#include "Orvex.SpatialCodecs/ActivationCaller.h"
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"

namespace Orvex::SpatialCodecs {

using namespace Common::CodecUtilities;
using namespace Common::Storage;

void SendReportsBackgroundTask::Run(Platform::IBackgroundTaskInstance& taskInstance) {
    const auto deferral = taskInstance.GetDeferral();
    const auto callerInfo = ActivationCaller(taskInstance);
    try {
        BackgroundTasksDependencyRegister::RegisterLogging(callerInfo);
        Log::Information("SendReportsBackgroundTask started");
        const auto storage = DependencyManager::RegisterAndResolve<ILocalAppStorage, LocalFileStorage>();

        // A helper serves one detection and this process may run the task again, so the container keeps none.
        CodecDetectionHelper detection(
            storage, DependencyManager::Instance().Container().Build<Common::EventTracking::PulsenHelper>());
        detection.StartCodecDetection();
        detection.WaitForCodecDetectionEnd();
        Log::Information("SendReportsBackgroundTask finished");
    } catch (const std::exception& failure) {
        Log::Error({failure, callerInfo}, "{}", failure.what());
    }
}

} // namespace Orvex::SpatialCodecs
