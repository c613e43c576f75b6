#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformationFactory.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::VolaroForMonitors {

struct MonitorTuningCapability;

/// Finds the tuning file of the display that an audio endpoint belongs to. Any thread may use it.
class MonitorTuningLookup {
public:
    /// Forgets the monitor endpoints that the process knew.
    MonitorTuningLookup(
        std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
        std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> deviceInformationFactory,
        std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    /// Asks the devices and reads the files anew at each call, and fails when either fails.
    MonitorTuningCapability GetMonitorTuningAsync(std::optional<std::string_view> endpointId) const;

    /// Whether any lookup in this process has found a tuning for the endpoint.
    bool IsKnownMonitorEndpoint(std::string_view endpointId) const;

private:
    std::vector<std::string> _getHardwareIds(const Windows::Devices::Enumeration::DeviceInformationList& devices) const;
    std::vector<std::string> _getDeviceHardwareIds(std::string_view instanceId) const;
    std::optional<std::filesystem::path> _findTuningFile(const std::vector<std::string>& hardwareIds) const;

    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformationFactory> _deviceInformationFactory;
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
};

} // namespace Orvex::Common::VolaroForMonitors
