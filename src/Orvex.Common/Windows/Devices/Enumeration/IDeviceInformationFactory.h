/*
 * Defines the lookup of devices, either those that match a selector or a single one by its id. An
 * implementation supplies the two virtual forms; the shorter ones are not virtual, fill in the
 * missing arguments and call them.
 */
#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformation.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orvex::Common::Windows::Devices::Enumeration {

using Platform::DeviceInformationKind;
using DeviceInformationList = std::vector<std::shared_ptr<IDeviceInformation>>;

/// Searches the platform's device records. Where no kind is given, they are those of device interfaces.
class IDeviceInformationFactory : public Interface {
public:
    virtual DeviceInformationList FindAllAsync(std::string_view selector,
                                               Platform::DevicePropertyKeys additionalProperties,
                                               DeviceInformationKind kind) = 0;

    /// An unknown id is a failure.
    virtual std::shared_ptr<IDeviceInformation> CreateFromIdAsync(std::string_view deviceId,
                                                                  Platform::DevicePropertyKeys additionalProperties,
                                                                  DeviceInformationKind kind) = 0;

    // Asks for no additional properties. A class that overrides the virtual form hides this one
    // unless it brings the name back with a using-declaration.
    DeviceInformationList FindAllAsync(std::string_view selector) {
        return FindAllAsync(selector, {}, DeviceInformationKind::DeviceInterface);
    }

    // Defaults the kind alone: unlike the short search above, it has the caller name the
    // additional properties.
    std::shared_ptr<IDeviceInformation> CreateFromIdAsync(std::string_view deviceId,
                                                          Platform::DevicePropertyKeys additionalProperties) {
        return CreateFromIdAsync(deviceId, additionalProperties, DeviceInformationKind::DeviceInterface);
    }
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
