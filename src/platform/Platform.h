#pragma once

#include <memory>

namespace Orvex::Platform {

class IApplicationData;
class IAppServices;
class IBackgroundTasks;
class IClock;
class ICodecQuery;
class IDeploymentSettings;
class IDeviceEnumeration;
class IDiagnostics;
class IDisplayMonitors;
class IExtendedExecution;
class IGamepads;
class IHdmiDisplays;
class IHttpClient;
class IMediaDevices;
class INetworkInformation;
class IPackage;
class IQexComponent;
class IResources;
class ISemaphores;
class ISpatialAudio;
class IStore;
class ISystemInformation;
class IThreadPool;
class IToasts;
class IVanticComponent;
class IZorpComponent;

/// All that the module reaches outside itself. A port to another platform implements these and nothing else.
struct Services {
    // The process
    std::shared_ptr<IClock> Clock;
    std::shared_ptr<IThreadPool> ThreadPool;
    std::shared_ptr<ISemaphores> Semaphores;
    std::shared_ptr<IDiagnostics> Diagnostics;
    std::shared_ptr<IDeploymentSettings> DeploymentSettings;

    // The package
    std::shared_ptr<IPackage> Package;
    std::shared_ptr<IApplicationData> ApplicationData;
    std::shared_ptr<IResources> Resources;
    std::shared_ptr<IAppServices> AppServices;
    std::shared_ptr<IBackgroundTasks> BackgroundTasks;
    std::shared_ptr<IExtendedExecution> ExtendedExecution;
    std::shared_ptr<IToasts> Toasts;
    std::shared_ptr<IStore> Store;

    // The machine
    std::shared_ptr<ISystemInformation> System;
    std::shared_ptr<INetworkInformation> Network;
    std::shared_ptr<IHttpClient> Http;
    std::shared_ptr<IDeviceEnumeration> Devices;
    std::shared_ptr<IMediaDevices> MediaDevices;
    std::shared_ptr<ISpatialAudio> SpatialAudio;
    std::shared_ptr<IDisplayMonitors> Displays;
    std::shared_ptr<IHdmiDisplays> Hdmi;
    std::shared_ptr<IGamepads> Gamepads;
    std::shared_ptr<ICodecQuery> Codecs;

    // The closed components
    std::shared_ptr<IQexComponent> Qex;
    std::shared_ptr<IVanticComponent> Vantic;
    std::shared_ptr<IZorpComponent> Zorp;
};

/// Called by the host before it activates anything. The services then live as long as the process.
void Install(Services services);

const Services& Current();

} // namespace Orvex::Platform
