/*
 * Queries the platform's device enumeration and wraps the records it returns. Both methods ask the
 * platform at every call and catch nothing, so a failure there reaches the caller.
 */
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationFactory.h"

#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformation.h"
#include "platform/Platform.h"

namespace Orvex::Common::Windows::Devices::Enumeration {

DeviceInformationList DeviceInformationFactory::FindAllAsync(std::string_view selector,
                                                             Platform::DevicePropertyKeys additionalProperties,
                                                             DeviceInformationKind kind) {
    DeviceInformationList devices;
    for (auto& record : Platform::Current().Devices->FindAllAsync(selector, additionalProperties, kind)) {
        // The record is moved out, as the platform's list is not used again here. When that list
        // is empty, the result is an empty list too.
        devices.push_back(std::make_shared<DeviceInformation>(std::move(record)));
    }
    return devices;
}

std::shared_ptr<IDeviceInformation> DeviceInformationFactory::CreateFromIdAsync(
    std::string_view deviceId, Platform::DevicePropertyKeys additionalProperties, DeviceInformationKind kind) {
    return std::make_shared<DeviceInformation>(
        Platform::Current().Devices->CreateFromIdAsync(deviceId, additionalProperties, kind));
}

} // namespace Orvex::Common::Windows::Devices::Enumeration
