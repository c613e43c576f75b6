#pragma once

#include "Orvex.Common/OemPeripheralDevices/IOemDeviceModelFactory.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceWhitelist.h"

namespace Orvex::Common::OemPeripheralDevices {

// These products show another id in each position of their mode switch.
inline constexpr std::uint16_t ASTRO_A20_PC_MODE_PID = 0x001D;
inline constexpr std::uint16_t ASTRO_A20_XBOX_MODE_PID = 0x001E;
inline constexpr std::uint16_t ASTRO_A50_PC_MODE_PID = 0x002C;
inline constexpr std::uint16_t ASTRO_A50_XBOX_MODE_PID = 0x002D;
inline constexpr std::uint16_t ASTRO_MIXAMP_PC_MODE_PID = 0x0038;
inline constexpr std::uint16_t ASTRO_MIXAMP_XBOX_MODE_PID = 0x0039;

class OemDeviceWhitelist final : public IOemDeviceWhitelist {
public:
    OemDeviceWhitelist(std::shared_ptr<IOemDeviceModelFactory> modelFactory,
                       std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    const OemDeviceModels& Headsets() const override { return _headsets; }
    const OemDeviceModels& Controllers() const override { return _controllers; }

private:
    OemDeviceModels _headsets;
    OemDeviceModels _controllers;
};

} // namespace Orvex::Common::OemPeripheralDevices
