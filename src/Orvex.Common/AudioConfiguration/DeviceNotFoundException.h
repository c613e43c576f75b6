#pragma once

#include "base/Exception.h"

namespace Orvex::Common::AudioConfiguration {

/// An endpoint could not be built from the platform's device records.
using DeviceNotFoundException = ExceptionKind<"DeviceNotFoundException">;

/// Devices come and go all the time, so only one such failure in this many is tracked.
inline constexpr int DEVICE_NOT_FOUND_THROTTLING_RATIO = 100;

/// Draws whether the failure at hand is that one.
bool ShouldTrackDeviceNotFound();

} // namespace Orvex::Common::AudioConfiguration
