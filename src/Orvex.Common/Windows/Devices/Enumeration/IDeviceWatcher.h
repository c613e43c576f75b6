#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationUpdate.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformation.h"
#include "base/Event.h"

#include <memory>

namespace Orvex::Common::Windows::Devices::Enumeration {

/// Watches the audio render interfaces. Its events arrive on threads of the platform.
class IDeviceWatcher : public Interface {
public:
    virtual Event<std::shared_ptr<IDeviceInformation>>& Added() = 0;
    virtual Event<DeviceInformationUpdate>& Removed() = 0;
    virtual Event<>& EnumerationCompleted() = 0;
    virtual Event<>& Stopped() = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
