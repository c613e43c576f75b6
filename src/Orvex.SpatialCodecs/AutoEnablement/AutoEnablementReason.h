#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace Orvex::SpatialCodecs {

enum class AutoEnablementReason : std::int32_t {
    NotRequired,
    /// The driver processes the endpoint.
    QexDevice,
    /// A partner peripheral, a monitor with a tuning file, or on a console an endpoint that is new.
    OemPeripheralDevice,
    /// A console, once after the package was updated.
    XboxOneTime,
    /// The driver's settings ask for spatial sound to be off.
    DisabledByQex,
};
BOOST_DESCRIBE_ENUM(AutoEnablementReason, NotRequired, QexDevice, OemPeripheralDevice, XboxOneTime, DisabledByQex)

} // namespace Orvex::SpatialCodecs
