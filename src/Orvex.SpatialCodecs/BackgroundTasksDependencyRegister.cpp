/*
 * Fills the service container that background tasks draw on, once per process and under a lock.
 * Logging comes first so that later steps can report; then follow storage and other basics, audio
 * endpoints, the driver gateway, audio processing, and request handling with the auto-enablement
 * rules for this kind of device. Some services are merely registered and others are made on the
 * spot, so later steps lean on earlier ones. The flag that marks the work as done is set last,
 * which lets a failed set-up be tried again.
 */
#include "Orvex.SpatialCodecs/BackgroundTasksDependencyRegister.h"

#include "Orvex.Common/AudioConfiguration/AudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/FaloConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/GreskConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/ProfileManagerFactory.h"
#include "Orvex.Common/AudioConfiguration/Managers/TumiConfigurationManager.h"
#include "Orvex.Common/AudioConfiguration/ProfileParametersFactory.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/PropertyStoreManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/PropertyStoreProxyProvider.h"
#include "Orvex.Common/AudioConfiguration/SpatialAudioConfiguration.h"
#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/Calendar/DateTimeHelper.h"
#include "Orvex.Common/CommonStartupConfiguration.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/MockCenterHelper.h"
#include "Orvex.Common/Logger/CommonStructuredLogger.h"
#include "Orvex.Common/Logger/EtwLogger.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceInfoHelper.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceModelFactory.h"
#include "Orvex.Common/OemPeripheralDevices/OemDeviceWhitelist.h"
#include "Orvex.Common/Phrtf/PhrtfProvider.h"
#include "Orvex.Common/Prismar/HdmiDisplayInfoWrapper.h"
#include "Orvex.Common/QexUtilities/QexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexGatewayFactory.h"
#include "Orvex.Common/Storage/LocalFileStorage.h"
#include "Orvex.Common/Store/WindowsStoreContext.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningLookup.h"
#include "Orvex.Common/Windows/AppServiceConnection.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationFactory.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.SpatialCodecs/AutoEnablement/PcAutoEnablementHelper.h"
#include "Orvex.SpatialCodecs/AutoEnablement/XboxAutoEnablementHelper.h"
#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"
#include "Orvex.SpatialCodecs/Requests/SetCodecServer.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Qex.h"

#include <mutex>

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common;
using namespace Common::AudioConfiguration;
using namespace Common::OemPeripheralDevices;
using namespace Common::QexUtilities;

constinit std::mutex containerConfigurationSemaphore;
// Read and written only under the lock above. It turns true after the last step, never in between.
constinit bool dependenciesRegistered = false;

// The functions below run in the order in which they stand. It matters wherever a service is built at once: all that
// its constructor takes must be registered by then.

void RegisterLog(const CallerInfo& callerInfo) {
    using namespace Logger;
    // Nothing can be registered before this. Until `Log::Initialize` below succeeds, a failure can
    // only travel as an exception.
    DependencyManager::Initialize(callerInfo);
    DependencyManager::Register<ICommonStartupConfiguration>(CommonStartupConfiguration::Load("commonConfig.json"));
    DependencyManager::RegisterAndResolve<IBasicSystemInfoAggregator, BasicSystemInfoAggregator>();
    DependencyManager::RegisterAndResolve<ISystemInfoHelper, SystemInfoHelper>();
    DependencyManager::Register<ICommonLogger, CommonStructuredLogger>();
    DependencyManager::Register<IEtwLogger, EtwLogger>();
    try {
        auto commonLogger = DependencyManager::Resolve<ICommonLogger>();
        Log::Initialize(std::move(commonLogger), DependencyManager::Resolve<IEtwLogger>(), callerInfo);
    } catch (const DependencyContainer::ResolutionFailedException& failure) {
        // The failed resolve may wrap the real cause, such as an exception from a logger's
        // constructor. The inner text is preferred, the outer one serves when there is none, and
        // the caught exception is passed along with the new one.
        const auto* cause = failure.InnerException();
        throw InvalidOperationException(Format("Could not set up the log from {}: {}",
                                               CommonStartupConfiguration::DEFAULT_CONFIG_FILENAME,
                                               cause ? cause->what() : failure.what()),
                                        std::current_exception());
    }
}

void RegisterFoundation() {
    using namespace EventTracking;
    DependencyManager::RegisterAndResolve<Storage::ILocalAppStorage, Storage::LocalFileStorage>();
    DependencyManager::RegisterAndResolve<IAppCenterHelper, MockCenterHelper>()->Initialize(QueueFlushMode::Manual);
    DependencyManager::Register<Calendar::IDateTimeHelper, Calendar::DateTimeHelper>();
    DependencyManager::Register<Prismar::IHdmiDisplayInfoWrapper, Prismar::HdmiDisplayInfoWrapper>();
    // Each resolve gets a connection of its own instead of sharing one.
    DependencyManager::Register<Windows::IAppServiceConnection, Windows::AppServiceConnection>(
        DependencyContainer::Lifetime::Transient);
    DependencyManager::Register<Store::IWindowsStoreContext, Store::WindowsStoreContext>();
}

void RegisterEndpoints() {
    using namespace Windows::Devices::Enumeration;
    using namespace Windows::Media::Audio;
    // Through its short constructor: it makes its own device watcher and platform wrappers.
    DependencyManager::Instance().RegisterFactory<IAudioEndpointManager>(
        [] { return std::make_shared<AudioEndpointManager>(DependencyManager::Resolve<ISystemInfoHelper>()); });
    DependencyManager::Register<IDeviceInformationFactory, DeviceInformationFactory>();
    DependencyManager::Register<VolaroForMonitors::MonitorTuningLookup>();
    // This builds the endpoint manager, whose device events arrive on other threads from now on.
    DependencyManager::RegisterAndResolve<ISpatialAudioConfiguration, SpatialAudioConfiguration>();
    DependencyManager::Register<ISpatialAudioDeviceConfigurationFactory, SpatialAudioDeviceConfigurationFactory>();
    DependencyManager::Register<IPropertyStoreProxyProvider, PropertyStoreProxyProvider>();
    DependencyManager::RegisterAndResolve<IPropertyStoreManager, PropertyStoreManager>();
}

void RegisterDriver() {
    // Needs two earlier steps: system information from `RegisterLog` and the endpoint manager from
    // `RegisterEndpoints`.
    QexGatewayFactory factory{DependencyManager::RegisterAndResolve<IQexExceptionHelper, QexExceptionHelper>(),
                              DependencyManager::Resolve<ISystemInfoHelper>(), Platform::Current().Qex->Create(),
                              DependencyManager::Resolve<IAudioEndpointManager>()};
    // A finished object is registered, not a type, so the kind of gateway is settled here and
    // holds until `DriverConnection` overrides it with a stub because the driver's gateway did not
    // start.
    DependencyManager::Register<IQexGateway>(factory.CreateGateway(/*callbacksRequired=*/false));
}

void RegisterProcessing() {
    DependencyManager::RegisterAndResolve<IProfileParametersFactory, ProfileParametersFactory>();
    DependencyManager::Register<IOemDeviceModelFactory, OemDeviceModelFactory>();
    DependencyManager::Register<IOemDeviceWhitelist, OemDeviceWhitelist>();
    DependencyManager::Register<IOemDeviceInfoHelper, OemDeviceInfoHelper>();
    // Needs the configuration that `RegisterEndpoints` registered, and is applied before the
    // profile manager is made below.
    DependencyManager::Resolve<ISpatialAudioConfiguration>()->SetCustomAudioCapabilityEnabled(false);
    DependencyManager::Register<Phrtf::IPhrtfProvider, Phrtf::PhrtfProvider>();
    // The factory itself is not registered: the container builds it just for this call and fills
    // in its constructor arguments. Whatever it takes must therefore be registered above, while
    // the three managers that follow are only registered by type.
    DependencyManager::Register<IProfileManager>(
        DependencyManager::Instance().Container().Build<ProfileManagerFactory>()->CreateProfileManager());
    DependencyManager::Register<IFaloConfigurationManager, FaloConfigurationManager>();
    DependencyManager::Register<ITumiConfigurationManager, TumiConfigurationManager>();
    DependencyManager::Register<IGreskConfigurationManager, GreskConfigurationManager>();
}

void RegisterRequestHandling() {
    DependencyManager::Register<ISetCodecServer, SetCodecServer>();
    DependencyManager::Register<IRequestProcessor, RequestProcessor>();
    // The choice holds for the whole process. Both classes inherit the same constructor, so the
    // container must supply either with the same services, among them storage, the date helper,
    // the endpoint manager and the driver gateway from the steps above.
    if (DependencyManager::Resolve<ISystemInfoHelper>()->IsXbox()) {
        DependencyManager::Register<IAutoEnablementHelper, XboxAutoEnablementHelper>();
    } else {
        DependencyManager::Register<IAutoEnablementHelper, PcAutoEnablementHelper>();
    }
}

} // namespace

bool BackgroundTasksDependencyRegister::TryRegisterDependencies(const CallerInfo& callerInfo) {
    // Held for the whole set-up, not just for the look at the flag; otherwise a second caller
    // could register the same services at the same time. An exception releases it.
    const std::lock_guard permit(containerConfigurationSemaphore);
    if (dependenciesRegistered) {
        Log::Debug("Dependencies already registered");
        return true;
    }
    RegisterLogging(callerInfo);
    RegisterFoundation();
    RegisterEndpoints();
    RegisterDriver();
    RegisterProcessing();
    RegisterRequestHandling();
    // Reached only if no step threw. After a failure in `RegisterDriver`, say, the flag is still
    // false, and the next call runs all six steps again from `RegisterLogging`.
    dependenciesRegistered = true;
    Log::Debug("Dependencies registered");
    return true;
}

void BackgroundTasksDependencyRegister::RegisterLogging(const CallerInfo& callerInfo) {
    try {
        RegisterLog(callerInfo);
    } catch (const std::exception& failure) {
        // If the log is not up yet, or lets no errors through, the platform's diagnostics are told
        // the cause. Once the log takes errors, nothing is reported here; the caller gets the
        // exception either way.
        if (!Log::IsEnabled(LogLevel::Error)) {
            Platform::Current().Diagnostics->ReportStartupFailure(failure.what());
        }
        throw;
    }
}

} // namespace Orvex::SpatialCodecs
