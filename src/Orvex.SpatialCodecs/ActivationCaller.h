#pragma once

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "platform/AppServices.h"

namespace Orvex::SpatialCodecs {

/// The identity of an activation: the client's package for an app-service connection, and else the OS.
inline CallerInfo ActivationCaller(Platform::IBackgroundTaskInstance& taskInstance) {
    const auto* details = dynamic_cast<Platform::IAppServiceTriggerDetails*>(taskInstance.TriggerDetails());
    auto initiator = details != nullptr ? details->CallerPackageFamilyName() : std::string();
    if (initiator.empty()) {
        initiator = Definitions::CONST_OS;
    }
    return {ProcessType::AppService, std::move(initiator), taskInstance.InstanceId()};
}

} // namespace Orvex::SpatialCodecs
