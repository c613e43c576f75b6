#pragma once

#include "base/Enum.h"

#include <string>

namespace Orvex::Common::QexUtilities {

/// The posture of the device. The driver's names are matched against these, spelling included.
BOOST_DEFINE_ENUM_CLASS(DeviceMode, Normal, Laptop, Stand, Tent, Tablet, RotatedRight, Inverted, RotatedLeft, Angled,
                        LayFlat, Tv, Hang, Hold, Tilt, WithCover, LidClose, LaptopFlipped, TablePortrait,
                        TablePortraitFlipped, TableLandscape, Bent, Flat, Slightent, DesktopPortrait, DesktopLandscape,
                        DesktopPortraitFlipped, DesktopLandscapeFlipped, DesktopPortraitBent,
                        DesktopPortraitFlippedBent)

struct DeviceModeData {
    bool IsSupportDeviceMode = false;
    QexUtilities::DeviceMode DeviceMode = QexUtilities::DeviceMode::Normal;
    std::string DeviceModeIcon;

    bool operator==(const DeviceModeData&) const = default;
};

} // namespace Orvex::Common::QexUtilities
