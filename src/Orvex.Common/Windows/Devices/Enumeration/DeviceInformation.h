/*
 * Presents one platform device record through the IDeviceInformation interface. The record is
 * taken by value and moved in, so the object has its own, and the references that the getters
 * return last as long as the object does.
 */
#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformation.h"

#include <utility>

namespace Orvex::Common::Windows::Devices::Enumeration {

class DeviceInformation final : public IDeviceInformation {
public:
    explicit DeviceInformation(Platform::DeviceRecord record) : _deviceInformation(std::move(record)) {}

    const std::string& Id() const override { return _deviceInformation.Id; }
    const std::string& Name() const override { return _deviceInformation.Name; }
    const Platform::DeviceProperties& Properties() const override { return _deviceInformation.Properties; }

private:
    Platform::DeviceRecord _deviceInformation;
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
