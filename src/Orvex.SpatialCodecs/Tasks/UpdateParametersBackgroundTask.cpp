#include "Orvex.SpatialCodecs/Tasks/UpdateParametersBackgroundTask.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "Orvex.SpatialCodecs/ActivationCaller.h"
#include "Orvex.SpatialCodecs/Tasks/LaunchTask.h"
#include "platform/Platform.h"

namespace Orvex::SpatialCodecs {

using namespace Common::AudioConfiguration;
using namespace Common::QexUtilities;
using Common::ISystemInfoHelper;

bool UpdateParametersBackgroundTask::ShouldOtherAppHandleParametersUpdate(const ISystemInfoHelper& systemInfoHelper) {
    return systemInfoHelper.IsAurisynOem() &&
           Common::SystemInfoHelper::IsAppInstalledAsync(Definitions::CONST_APPSERVICE_PACKAGE_NAME);
}

bool UpdateParametersBackgroundTask::ShouldQexHandleParametersUpdate(const IQexGateway& gateway) {
    return dynamic_cast<const IQexRpcGateway*>(&gateway) != nullptr &&
           gateway.QexVersion() >= Definitions::QEX_RPC_3_9_0_CUT_OFF_VERSION;
}

void UpdateParametersBackgroundTask::Run(Platform::IBackgroundTaskInstance& taskInstance) {
    const auto deferral = taskInstance.GetDeferral();
    _callerInfo = ActivationCaller(taskInstance);
    try {
        LaunchTask(taskInstance, _callerInfo);
        _startRpcGateway();
        if (ShouldOtherAppHandleParametersUpdate(*DependencyManager::Resolve<ISystemInfoHelper>())) {
            Platform::Current().BackgroundTasks->Unregister(taskInstance.TaskName(), /*cancelRunningTask=*/false);
            Log::Information(_callerInfo, "Task unregistered; OEM app will update parameters");
        } else {
            Log::Debug(_callerInfo, "This app new to handle params update");
            _handleDeviceEvents(taskInstance.TriggerDetails());
        }
    } catch (const std::exception& failure) {
        Log::Error({failure, _callerInfo}, "Exception thrown");
    }
    _driver.reset();
    Log::Debug(_callerInfo, "Deferral complete");
}

void UpdateParametersBackgroundTask::_startRpcGateway() {
    auto& driver = _driver.emplace(_callerInfo, CallSite());
    if (!driver.IsConnectionBased()) {
        Log::Warning(_callerInfo, "Gateway is not of RPC type");
        return;
    }
    Log::Debug(_callerInfo, "Starting RPC gateway");
    driver.Start();
}

void UpdateParametersBackgroundTask::_handleDeviceEvents(Platform::ITriggerDetails* triggerDetails,
                                                         CallSite site) const {
    const auto* details = dynamic_cast<Platform::IDeviceWatcherTriggerDetails*>(triggerDetails);
    if (details == nullptr) {
        return;
    }
    const auto& events = details->DeviceWatcherEvents();
    Log::Information({_callerInfo, site}, "{} new device watcher event(s) received", events.size());
    for (const auto& event : events) {
        if (event.Kind == Platform::DeviceWatcherEventKind::Add) {
            Log::Information({_callerInfo, site}, "New device connected: {}", event.DeviceName);
            _updateParamsForNewEndpoint(event.DeviceId);
        }
    }
}

void UpdateParametersBackgroundTask::_updateParamsForNewEndpoint(const std::string& deviceId) const {
    const auto propertyStores = DependencyManager::Resolve<IPropertyStoreManager>();
    if (DependencyManager::Resolve<ISystemInfoHelper>()->IsXbox()) {
        Log::Information(_callerInfo, "Writing tuning parameters for the default audio endpoint");
        propertyStores->WriteAllOmbraParametersForEndpoint(nullptr);
        propertyStores->WriteAllKiroParametersForEndpoint(nullptr);
        return;
    }

    const auto endpoint = DependencyManager::Resolve<IAudioEndpointManager>()->GetAudioEndpointAsync(deviceId);
    if (!endpoint) {
        Log::Warning(_callerInfo, "Could not create audio endpoint for given ID: {}", deviceId);
        return;
    }
    Log::Information(_callerInfo, "Writing tuning parameters for a new device: {}", endpoint->Name());
    const bool qexHandles = ShouldQexHandleParametersUpdate(*DependencyManager::Resolve<IQexGateway>());
    Log::Debug("UpdateParametersBackgroundTask qexHandlesParams = {} for endpoint {}", qexHandles, endpoint->Name());
    if (!qexHandles) {
        propertyStores->WriteAllOmbraParametersForEndpoint(endpoint);
    }
    propertyStores->WriteAllKiroParametersForEndpoint(endpoint);
}

} // namespace Orvex::SpatialCodecs
