/*
 * Declares the factory that looks devices up on the platform. It overrides just the full forms of
 * the two lookups, and the shorter forms inherited from the interface end up in these overrides.
 */
#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformationFactory.h"

namespace Orvex::Common::Windows::Devices::Enumeration {

class DeviceInformationFactory : public IDeviceInformationFactory {
public:
    using IDeviceInformationFactory::CreateFromIdAsync;
    using IDeviceInformationFactory::FindAllAsync;

    // Without the using-declarations above, this declaration would hide the interface's shorter
    // overload from callers that hold the concrete type.
    DeviceInformationList FindAllAsync(std::string_view selector, Platform::DevicePropertyKeys additionalProperties,
                                       DeviceInformationKind kind) override;
    std::shared_ptr<IDeviceInformation> CreateFromIdAsync(std::string_view deviceId,
                                                          Platform::DevicePropertyKeys additionalProperties,
                                                          DeviceInformationKind kind) override;
};

} // namespace Orvex::Common::Windows::Devices::Enumeration
