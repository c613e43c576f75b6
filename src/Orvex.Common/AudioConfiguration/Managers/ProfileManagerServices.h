#pragma once

#include <memory>

namespace Orvex::Common {
class IBasicSystemInfoAggregator;
class ISystemInfoHelper;
} // namespace Orvex::Common

namespace Orvex::Common::OemPeripheralDevices {
class IOemDeviceInfoHelper;
}

namespace Orvex::Common::QexUtilities {
class IQexGateway;
}

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::VolaroForMonitors {
class MonitorTuningLookup;
}

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpointManager;
class IProfileParametersFactory;
class IPropertyStoreManager;
class ISpatialAudioConfiguration;

/// What a profile manager is built from. It keeps these, also when the container's gateway is replaced later.
struct ProfileManagerServices {
    std::shared_ptr<Common::Storage::ILocalAppStorage> Storage;
    std::shared_ptr<QexUtilities::IQexGateway> QexGateway;
    std::shared_ptr<IProfileParametersFactory> ParametersFactory;
    std::shared_ptr<ISpatialAudioConfiguration> SpatialAudioConfiguration;
    std::shared_ptr<IAudioEndpointManager> AudioEndpointManager;
    std::shared_ptr<IBasicSystemInfoAggregator> BasicSystemInfo;
    std::shared_ptr<ISystemInfoHelper> SystemInfoHelper;
    std::shared_ptr<IPropertyStoreManager> PropertyStoreManager;
    std::shared_ptr<VolaroForMonitors::MonitorTuningLookup> MonitorTuningLookup;
    std::shared_ptr<OemPeripheralDevices::IOemDeviceInfoHelper> OemDeviceInfoHelper;
};

} // namespace Orvex::Common::AudioConfiguration
