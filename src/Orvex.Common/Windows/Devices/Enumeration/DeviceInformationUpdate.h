/*
 * Carries the platform's update record for a device, giving access to its id and properties; it
 * owns the record, so the returned references last no longer than the object.
 */
#pragma once

#include "platform/DeviceEnumeration.h"

#include <utility>

namespace Orvex::Common::Windows::Devices::Enumeration {

class DeviceInformationUpdate {
public:
    explicit DeviceInformationUpdate(Platform::DeviceRecordUpdate update)
        : _deviceInformationUpdate(std::move(update)) {}

    const std::string& Id() const { return _deviceInformationUpdate.Id; }
    const Platform::DeviceProperties& Properties() const { return _deviceInformationUpdate.Properties; }

private:
    Platform::DeviceRecordUpdate _deviceInformationUpdate;
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
