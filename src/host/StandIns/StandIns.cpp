#include "host/StandIns/StandIns.h"

#include "host/StandIns/Diagnostics.h"
#include "host/StandIns/Package.h"
#include "host/StandIns/Semaphores.h"

namespace Orvex::Host {

Platform::Services CreateStandIns(const HostContext& context) {
    Platform::Services services;

    services.Clock = context.Clock;
    services.ThreadPool = context.Workers;
    services.Semaphores = std::make_shared<Semaphores>(context.Home);
    services.Diagnostics = CreateDiagnostics(context);
    services.DeploymentSettings = CreateDeploymentSettings();

    services.Package = CreatePackage(context);
    services.ApplicationData = CreateApplicationData(context);
    services.Resources = CreateResources(context);

    return services;
}

} // namespace Orvex::Host
