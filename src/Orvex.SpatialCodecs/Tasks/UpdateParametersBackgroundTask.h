#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "Orvex.SpatialCodecs/DriverConnection.h"
#include "platform/BackgroundTasks.h"

#include <optional>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::QexUtilities {
class IQexGateway;
}

namespace Orvex::SpatialCodecs {

/// Gives each newly connected endpoint its parameter records, without anyone asking.
class UpdateParametersBackgroundTask final : public Platform::IBackgroundTask {
public:
    static constexpr std::string_view RUNTIME_CLASS_NAME = "Orvex.SpatialCodecs.UpdateParametersBackgroundTask";

    /// This edition leaves the work to the retail product when that is installed.
    static bool ShouldOtherAppHandleParametersUpdate(const Common::ISystemInfoHelper& systemInfoHelper);

    /// A recent driver writes the spatial renderers' records itself.
    static bool ShouldQexHandleParametersUpdate(const Common::QexUtilities::IQexGateway& gateway);

    void Run(Platform::IBackgroundTaskInstance& taskInstance) override;

private:
    void _startRpcGateway();
    void _handleDeviceEvents(Platform::ITriggerDetails* triggerDetails, CallSite site = {}) const;
    void _updateParamsForNewEndpoint(const std::string& deviceId) const;

    CallerInfo _callerInfo{ProcessType::AppService, {}};
    std::optional<DriverConnection> _driver;
};

} // namespace Orvex::SpatialCodecs
