/*
 * Describes how models of partner controllers and headsets are made from a maker, display details
 * and product ids. The maker's value doubles as the vendor id, so together with the product ids it
 * tells which devices a model stands for.
 */
#pragma once

#include "Orvex.Common/OemPeripheralDevices/OemDeviceModel.h"
#include "base/Interface.h"

#include <string_view>

namespace Orvex::Common::OemPeripheralDevices {

// The views own no characters, so the texts behind them must outlive this object; string literals
// do.
struct OemModelDisplayInfo {
    std::string_view Name;
    /// The name on a console, where that differs.
    std::optional<std::string_view> XboxName;
    /// The middle of the logo's file name, or empty.
    std::string_view LogoVersion;
};

struct OemModelSupportedPidInfo {
    // One product may come with several ids.
    std::vector<std::uint16_t> Pids;
};

class IOemDeviceModelFactory : public Interface {
public:
    virtual std::shared_ptr<OemDeviceModel> CreateController(Manufacturer manufacturer,
                                                             const OemModelDisplayInfo& displayInfo,
                                                             OemModelSupportedPidInfo pidInfo) const = 0;
    virtual std::shared_ptr<OemDeviceModel> CreateHeadset(Manufacturer manufacturer,
                                                          const OemModelDisplayInfo& displayInfo,
                                                          OemModelSupportedPidInfo pidInfo, bool isPhrtf) const = 0;
};

} // namespace Orvex::Common::OemPeripheralDevices
