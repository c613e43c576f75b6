#pragma once

#include "platform/BackgroundTasks.h"

#include <utility>
#include <vector>

namespace Orvex::Host {

class DeviceWatcherTriggerDetails final : public Platform::IDeviceWatcherTriggerDetails {
public:
    explicit DeviceWatcherTriggerDetails(std::vector<Platform::DeviceWatcherEvent> events)
        : _events(std::move(events)) {}

    const std::vector<Platform::DeviceWatcherEvent>& DeviceWatcherEvents() const override { return _events; }

private:
    const std::vector<Platform::DeviceWatcherEvent> _events;
};

} // namespace Orvex::Host
