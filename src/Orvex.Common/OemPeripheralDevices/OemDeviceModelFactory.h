#pragma once

#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceModelFactory.h"

namespace Orvex::Common::OemPeripheralDevices {

class OemDeviceModelFactory final : public IOemDeviceModelFactory {
public:
    OemDeviceModelFactory(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                          std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    std::shared_ptr<OemDeviceModel> CreateController(Manufacturer manufacturer, const OemModelDisplayInfo& displayInfo,
                                                     OemModelSupportedPidInfo pidInfo) const override;
    std::shared_ptr<OemDeviceModel> CreateHeadset(Manufacturer manufacturer, const OemModelDisplayInfo& displayInfo,
                                                  OemModelSupportedPidInfo pidInfo, bool isPhrtf) const override;

private:
    std::shared_ptr<OemDeviceModel> _create(Manufacturer manufacturer, const OemModelDisplayInfo& displayInfo,
                                            OemModelSupportedPidInfo pidInfo, PeripheralType type, bool isPhrtf) const;

    std::shared_ptr<IBasicSystemInfoAggregator> _basicSystemInfo;
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
};

} // namespace Orvex::Common::OemPeripheralDevices
