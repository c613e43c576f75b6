#pragma once

#include "base/Enum.h"

#include <cstdint>
#include <string_view>

namespace Orvex::Common::OemPeripheralDevices {

/// Each value is the maker's USB vendor id, except `BangOlufsenBluetooth`, which is a Bluetooth company id.
enum class Manufacturer : std::uint16_t {
    Unknown = 0x0000,
    Pdp = 0x0E6F,
    Astro = 0x9886,
    Logitech = 0x046D,
    Corsair = 0x1B1C,
    Nacon = 0x3285,
    Microsoft = 0x045E,
    BangOlufsen = 0x0CD4,
    BangOlufsenBluetooth = 0x0103,
    BoAt = 0x33B4,
    Zebronics = 0x260D,
    ZebronicsC = 0x36A9,
    Tarvo = 0x413C,
    CosmicByte = 0x3508,
    AudezeMaxwell = 0x3329,
    TurtleBeach = 0x10F5,
};
BOOST_DESCRIBE_ENUM(Manufacturer, Unknown, Pdp, Astro, Logitech, Corsair, Nacon, Microsoft, BangOlufsen,
                    BangOlufsenBluetooth, BoAt, Zebronics, ZebronicsC, Tarvo, CosmicByte, AudezeMaxwell, TurtleBeach)

namespace ManufacturerExtensions {

inline constexpr std::string_view FOLDER_LOGO_PATH = "Assets/OemPeripheral";
inline constexpr std::string_view OEM_LOGO_DIR = "ms-appx:///Assets/OemPeripheral/";

/// What the names of the maker's logo files begin with; empty for an unknown maker.
std::string_view GetAssetManufacturerName(Manufacturer manufacturer);

} // namespace ManufacturerExtensions
} // namespace Orvex::Common::OemPeripheralDevices
