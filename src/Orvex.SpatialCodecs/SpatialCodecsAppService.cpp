#include "Orvex.SpatialCodecs/SpatialCodecsAppService.h"

#include "Orvex.Common/Background/BackgroundRegistrationManager.h"
#include "Orvex.Common/Background/CustomTriggerFactory.h"
#include "Orvex.Common/Contract/MessageNames.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/IAppCenterHelper.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.SpatialCodecs/ActivationCaller.h"
#include "Orvex.SpatialCodecs/AutoEnablement/IAutoEnablementHelper.h"
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"
#include "Orvex.SpatialCodecs/DriverConnection.h"
#include "Orvex.SpatialCodecs/Requests/IRequestProcessor.h"
#include "Orvex.SpatialCodecs/Tasks/SendReportsBackgroundTask.h"
#include "Orvex.SpatialCodecs/Tasks/UpdateParametersBackgroundTask.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"

#include <mutex>

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::Contract;
using Common::Background::BackgroundRegistrationManager;
using Common::Background::CustomTriggerFactory;
using Platform::ValueSet;

constexpr std::uint32_t SEND_REPORTS_DELAY_MINUTES = 15;

/// Shared by all connections of the process.
constinit std::mutex taskRegistrationSemaphore;

/// A message as the log shows it. The text is only built for a line that is written.
struct LoggedMessage {
    const ValueSet& Message;

    std::string ToString() const {
        std::string text;
        for (const auto& [key, value] : Message) {
            text += Format("{}[{}, {}]", text.empty() ? "" : " ", key, Platform::ToString(value));
        }
        return text;
    }
};

/// The same for one value of any type, or for none.
struct LoggedValue {
    const Platform::PropertyValue* Value;

    std::string ToString() const { return Value != nullptr ? Platform::ToString(*Value) : std::string(); }
};

std::string TextOrEmpty(const ValueSet& message, std::string_view key) {
    return message.TryGet<std::string>(key).value_or("");
}

template <class Service>
void Resolve(std::shared_ptr<Service>& service) {
    service = DependencyManager::Resolve<Service>();
}

} // namespace

void SpatialCodecsAppService::Run(Platform::IBackgroundTaskInstance& taskInstance) {
    _backgroundTaskDeferral = taskInstance.GetDeferral();
    _callerInfo = ActivationCaller(taskInstance);
    taskInstance.Canceled().Subscribe([this](auto reason) { _handleTaskInstanceCanceled(reason); });

    try {
        const bool isRegistered = BackgroundTasksDependencyRegister::TryRegisterDependencies(_callerInfo);
        Log::Information(_callerInfo, "App service started");
        if (isRegistered) {
            _startServing(taskInstance);
            return;
        }
    } catch (const std::exception& failure) {
        Log::Error({failure, _callerInfo}, "{}", failure.what());
    }
    Log::Error(_callerInfo, "Failed to register dependencies");
    _backgroundTaskDeferral.Complete();
}

void SpatialCodecsAppService::_startServing(Platform::IBackgroundTaskInstance& taskInstance) {
    _resolveComponents();
    _systemInfoHelper->LogSystemInformation();
    auto* connection = dynamic_cast<Platform::IAppServiceTriggerDetails*>(taskInstance.TriggerDetails());
    Require(connection, "The app-service connection").RequestReceived().Subscribe([this](auto* request) {
        _onRequestReceived(*request);
    });
}

void SpatialCodecsAppService::_resolveComponents() {
    Resolve(_appCenterHelper);
    Resolve(_systemInfoHelper);
    Resolve(_requestProcessor);
    Resolve(_oemDeviceInfoHelper);
    Resolve(_autoEnablementHelper);
}

void SpatialCodecsAppService::_handleTaskInstanceCanceled(Platform::BackgroundTaskCancellationReason reason) {
    Log::Debug(_callerInfo, "Task canceled, reason: {}", reason);
    _requestsInProcess.WaitUntilIdle();
    Log::Debug(_callerInfo, "Releasing service deferral");
    _backgroundTaskDeferral.Complete();
}

void SpatialCodecsAppService::_onRequestReceived(Platform::IAppServiceRequest& request) {
    const auto inProcess = _requestsInProcess.Begin();
    auto deferral = request.GetDeferral();

    // Each closing step runs whatever the one before it did, or a cancellation would wait for ever.
    const auto guarded = [this](const auto& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            Track::Error({failure, _callerInfo}, "Exception in _onRequestReceived");
        }
    };
    {
        DriverConnection driver(_callerInfo);
        guarded([&] {
            driver.Start();
            _answer(request);
        });
    }
    guarded([this] { _appCenterHelper->FlushQueue(); });

    Log::Debug(_callerInfo, "Releasing request deferral");
    deferral.Complete();
    Log::Information(_callerInfo, "Processing complete");
}

void SpatialCodecsAppService::_answer(Platform::IAppServiceRequest& request, CallSite site) {
    const auto& message = request.Message();
    // A message without this key is no request, and fails here without a response.
    const auto* commandText = std::get_if<std::string>(&message.At(Keys::COMMAND));
    const auto command = commandText != nullptr ? std::string_view(*commandText) : std::string_view();
    Log::Information({_callerInfo, site}, "Request received: {}", command);

    const auto response = _requestProcessor->ProcessRequest(message, _callerInfo);
    Log::Information({_callerInfo, site}, "Response message : {}", LoggedMessage{response});
    const auto status = request.SendResponseAsync(response);
    Log::Information({_callerInfo, site}, "Response sent, {}", status);

    Log::Debug({_callerInfo, site}, "Running remaining tasks");
    Log::Debug(site, "Endpoint Id taken from a response message {} and requested codec {}",
               LoggedValue{message.Find(Keys::DEVICE_ID)}, LoggedValue{message.Find(Keys::MEDIA_CODEC_NAME)});
    _remainingTasks(command, TextOrEmpty(message, Keys::MEDIA_CODEC_NAME), TextOrEmpty(message, Keys::DEVICE_ID));
}

void SpatialCodecsAppService::_remainingTasks(std::string_view command, std::string_view codecGuid,
                                              const std::string& endpointId) {
    try {
        _tryRegisterBackgroundTasks();
        if (endpointId.empty()) {
            return;
        }
        _oemDeviceInfoHelper->ReportDeviceConnected(endpointId);

        // Only when a renderer asks for its records: after SetCodec this could undo what the user has just chosen.
        if (command == Commands::GET_RUNTIME_PARAMETERS &&
            _autoEnablementHelper->GetAutoEnabledCodecAsync(endpointId) ==
                Common::IdentityHelper::GetCodecFromGuid(codecGuid)) {
            _autoEnablementHelper->TryAutoEnable(endpointId);
        }
    } catch (const std::exception& failure) {
        Track::Error({failure, _callerInfo}, "Exception in _remainingTasks");
    }
}

void SpatialCodecsAppService::_tryRegisterBackgroundTasks() {
    const std::unique_lock permit(taskRegistrationSemaphore, std::try_to_lock);
    if (!permit) {
        // The request that holds it does the work.
        return;
    }
    try {
        const CustomTriggerFactory triggerFactory;
        if (_shouldTryRegisterParametersUpdateTask()) {
            _tryRegisterParametersUpdateTask(triggerFactory);
        }
        _tryRegisterSendReportsTask(triggerFactory);
    } catch (const std::exception& failure) {
        Log::Error("Couldn't register background tasks {}, {}", failure.what(),
                   Platform::Current().Diagnostics->DescribeCallStack());
    }
}

bool SpatialCodecsAppService::_shouldTryRegisterParametersUpdateTask() const {
    std::string_view whyNot;
    if (!_systemInfoHelper->IsZorpSupported()) {
        whyNot = "ZORP support was not detected";
    } else if (UpdateParametersBackgroundTask::ShouldOtherAppHandleParametersUpdate(*_systemInfoHelper)) {
        whyNot = "parameters update is handled by the primary app service";
    }
    Log::Debug(_callerInfo, "Parameters update task registration {}{}",
               whyNot.empty() ? "required" : "not required because ", whyNot);
    return whyNot.empty();
}

void SpatialCodecsAppService::_tryRegisterParametersUpdateTask(const CustomTriggerFactory& triggerFactory) const {
    Log::Debug(_callerInfo, "_tryRegisterParametersUpdateTask started");
    BackgroundRegistrationManager::TryRegisterCustomTrigger(
        triggerFactory.GetDeviceWatcherTrigger(/*triggerOnRemove=*/true, /*triggerOnUpdate=*/true),
        UpdateParametersBackgroundTask::RUNTIME_CLASS_NAME);
    Log::Debug(_callerInfo, "_tryRegisterParametersUpdateTask finished");
}

void SpatialCodecsAppService::_tryRegisterSendReportsTask(const CustomTriggerFactory& triggerFactory) const {
    Log::Debug(_callerInfo, "_tryRegisterSendReportsTask started");
    Platform::Current().BackgroundTasks->RequestAccessAsync();
    BackgroundRegistrationManager::TryRegisterCustomTrigger(
        triggerFactory.GetTimeTrigger(SEND_REPORTS_DELAY_MINUTES, /*oneShot=*/true),
        SendReportsBackgroundTask::RUNTIME_CLASS_NAME, Platform::SystemConditionType::InternetAvailable);
    Log::Debug(_callerInfo, "_tryRegisterSendReportsTask finished");
}

} // namespace Orvex::SpatialCodecs
