#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "base/CallSite.h"
#include "base/WorkCounter.h"
#include "platform/AppServices.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Background {
class CustomTriggerFactory;
}

namespace Orvex::Common::EventTracking {
class IAppCenterHelper;
}

namespace Orvex::Common::OemPeripheralDevices {
class IOemDeviceInfoHelper;
}

namespace Orvex::SpatialCodecs {

class IAutoEnablementHelper;
class IRequestProcessor;

/// One client's connection to the app service. Its requests overlap, each on a worker of its own; the fields are set
/// before the first of them arrives.
class SpatialCodecsAppService final : public Platform::IBackgroundTask {
public:
    static constexpr std::string_view RUNTIME_CLASS_NAME = "Orvex.SpatialCodecs.SpatialCodecsAppService";

    void Run(Platform::IBackgroundTaskInstance& taskInstance) override;

private:
    void _startServing(Platform::IBackgroundTaskInstance& taskInstance);
    void _resolveComponents();
    void _handleTaskInstanceCanceled(Platform::BackgroundTaskCancellationReason reason);

    void _onRequestReceived(Platform::IAppServiceRequest& request);
    void _answer(Platform::IAppServiceRequest& request, CallSite site = {});
    void _remainingTasks(std::string_view command, std::string_view codecGuid, const std::string& endpointId);

    void _tryRegisterBackgroundTasks();
    bool _shouldTryRegisterParametersUpdateTask() const;
    void _tryRegisterParametersUpdateTask(const Common::Background::CustomTriggerFactory& triggerFactory) const;
    void _tryRegisterSendReportsTask(const Common::Background::CustomTriggerFactory& triggerFactory) const;

    Platform::Deferral _backgroundTaskDeferral;
    CallerInfo _callerInfo{ProcessType::AppService, {}};
    WorkCounter _requestsInProcess;
    std::shared_ptr<Common::EventTracking::IAppCenterHelper> _appCenterHelper;
    std::shared_ptr<Common::ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<IRequestProcessor> _requestProcessor;
    std::shared_ptr<Common::OemPeripheralDevices::IOemDeviceInfoHelper> _oemDeviceInfoHelper;
    std::shared_ptr<IAutoEnablementHelper> _autoEnablementHelper;
};

} // namespace Orvex::SpatialCodecs
