/*
 * Thins out the tracking of missing devices by an independent random draw, with no counter kept
 * between calls.
 */
#include "Orvex.Common/AudioConfiguration/DeviceNotFoundException.h"

#include <random>

namespace Orvex::Common::AudioConfiguration {

bool ShouldTrackDeviceNotFound() {
    std::random_device random;
    // Both bounds are inclusive, hence the minus one: zero is one of the 100 values from 0 to 99.
    return std::uniform_int_distribution(0, DEVICE_NOT_FOUND_THROTTLING_RATIO - 1)(random) == 0;
}

} // namespace Orvex::Common::AudioConfiguration
