#include "Orvex.Common/OemPeripheralDevices/OemDeviceModelFactory.h"

namespace Orvex::Common::OemPeripheralDevices {

OemDeviceModelFactory::OemDeviceModelFactory(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                                             std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _basicSystemInfo(std::move(basicSystemInfo)), _systemInfoHelper(std::move(systemInfoHelper)) {}

std::shared_ptr<OemDeviceModel> OemDeviceModelFactory::CreateController(Manufacturer manufacturer,
                                                                        const OemModelDisplayInfo& displayInfo,
                                                                        OemModelSupportedPidInfo pidInfo) const {
    return _create(manufacturer, displayInfo, std::move(pidInfo), PeripheralType::Controller, false);
}

std::shared_ptr<OemDeviceModel> OemDeviceModelFactory::CreateHeadset(Manufacturer manufacturer,
                                                                     const OemModelDisplayInfo& displayInfo,
                                                                     OemModelSupportedPidInfo pidInfo,
                                                                     bool isPhrtf) const {
    return _create(manufacturer, displayInfo, std::move(pidInfo), PeripheralType::Headset, isPhrtf);
}

std::shared_ptr<OemDeviceModel> OemDeviceModelFactory::_create(Manufacturer manufacturer,
                                                               const OemModelDisplayInfo& displayInfo,
                                                               OemModelSupportedPidInfo pidInfo, PeripheralType type,
                                                               bool isPhrtf) const {
    const auto name = _basicSystemInfo->IsXbox() ? displayInfo.XboxName.value_or(displayInfo.Name) : displayInfo.Name;
    return std::make_shared<OemDeviceModel>(manufacturer, std::string(name), std::move(pidInfo.Pids), type,
                                            std::string(displayInfo.LogoVersion), isPhrtf, _systemInfoHelper);
}

} // namespace Orvex::Common::OemPeripheralDevices
