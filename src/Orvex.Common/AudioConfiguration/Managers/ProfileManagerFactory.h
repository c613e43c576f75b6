#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManagerFactory.h"
#include "Orvex.Common/AudioConfiguration/Managers/ProfileManagerServices.h"

namespace Orvex::Common::AudioConfiguration {

/// Builds the profile manager that fits the driver's edition.
class ProfileManagerFactory final : public IProfileManagerFactory {
public:
    ProfileManagerFactory(std::shared_ptr<Storage::ILocalAppStorage> storage,
                          std::shared_ptr<QexUtilities::IQexGateway> qexGateway,
                          std::shared_ptr<IProfileParametersFactory> parametersFactory,
                          std::shared_ptr<ISpatialAudioConfiguration> spatialAudioConfiguration,
                          std::shared_ptr<IAudioEndpointManager> audioEndpointManager,
                          std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                          std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                          std::shared_ptr<IPropertyStoreManager> propertyStoreManager,
                          std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> monitorTuningLookup,
                          std::shared_ptr<OemPeripheralDevices::IOemDeviceInfoHelper> oemDeviceInfoHelper)
        : _services{std::move(storage),
                    std::move(qexGateway),
                    std::move(parametersFactory),
                    std::move(spatialAudioConfiguration),
                    std::move(audioEndpointManager),
                    std::move(basicSystemInfo),
                    std::move(systemInfoHelper),
                    std::move(propertyStoreManager),
                    std::move(monitorTuningLookup),
                    std::move(oemDeviceInfoHelper)} {}

    std::shared_ptr<IProfileManager> CreateProfileManager() override;

private:
    ProfileManagerServices _services;
};

} // namespace Orvex::Common::AudioConfiguration
