#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceWatcher.h"

namespace Orvex::Common::Windows::Devices::Enumeration {

class DeviceWatcher final : public IDeviceWatcher {
public:
    /// The watcher is not started.
    DeviceWatcher();

    Event<std::shared_ptr<IDeviceInformation>>& Added() override { return _events->Added; }
    Event<DeviceInformationUpdate>& Removed() override { return _events->Removed; }
    Event<>& EnumerationCompleted() override { return _deviceWatcher->EnumerationCompleted(); }
    Event<>& Stopped() override { return _deviceWatcher->Stopped(); }

    void Start() override { _deviceWatcher->Start(); }
    void Stop() override { _deviceWatcher->Stop(); }

private:
    struct Events {
        Event<std::shared_ptr<IDeviceInformation>> Added;
        Event<DeviceInformationUpdate> Removed;
    };

    // Shared with the platform's handlers, which may still be running when the watcher ends.
    std::shared_ptr<Events> _events = std::make_shared<Events>();
    std::unique_ptr<Platform::IDeviceWatcher> _deviceWatcher;
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
