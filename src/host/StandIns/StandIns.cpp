#include "host/StandIns/StandIns.h"

#include "host/StandIns/AppServices.h"
#include "host/StandIns/AttachedDevices.h"
#include "host/StandIns/BackgroundTasks.h"
#include "host/StandIns/CodecQuery.h"
#include "host/StandIns/DeviceEnumeration.h"
#include "host/StandIns/Diagnostics.h"
#include "host/StandIns/ExtendedExecution.h"
#include "host/StandIns/HdmiDisplays.h"
#include "host/StandIns/HttpClient.h"
#include "host/StandIns/Package.h"
#include "host/StandIns/Qex/QexComponent.h"
#include "host/StandIns/Semaphores.h"
#include "host/StandIns/SpatialAudio.h"
#include "host/StandIns/Store.h"
#include "host/StandIns/SystemInformation.h"
#include "host/StandIns/Toasts.h"
#include "host/StandIns/VanticComponent.h"
#include "host/StandIns/Zorp.h"

namespace Orvex::Host {

Platform::Services CreateStandIns(const HostContext& context) {
    Platform::Services services;

    services.Clock = context.Clock;
    services.ThreadPool = context.Workers;
    services.Semaphores = std::make_shared<Semaphores>(context.Home);
    services.Diagnostics = CreateDiagnostics(context);
    services.DeploymentSettings = CreateDeploymentSettings();

    services.Http = CreateHttpClient();
    services.Codecs = std::make_shared<CodecQuery>(context.Machine);
    services.Hdmi = CreateHdmiDisplays(context);
    services.ExtendedExecution = CreateExtendedExecution(context.Machine);

    services.Package = CreatePackage(context);
    services.ApplicationData = CreateApplicationData(context);
    services.Resources = CreateResources(context);
    services.Toasts = CreateToasts(context);
    services.Store = CreateStore(context);
    services.System = CreateSystemInformation(context);
    services.Network = CreateNetworkInformation(context);
    services.AppServices = CreateAppServices(context);
    services.BackgroundTasks = std::make_shared<BackgroundTasks>(context);

    services.Zorp = CreateZorpComponent(context);
    // A change of the machine is reported in this order: devices come and go before one becomes the default.
    services.SpatialAudio = CreateSpatialAudio(context);
    services.Displays = CreateDisplayMonitors(context);
    services.Devices = CreateDeviceEnumeration(context);
    services.MediaDevices = CreateMediaDevices(context);
    services.Gamepads = CreateGamepads(context);

    services.Qex = CreateQexComponent(context);
    services.Vantic = CreateVanticComponent(context);

    return services;
}

} // namespace Orvex::Host
