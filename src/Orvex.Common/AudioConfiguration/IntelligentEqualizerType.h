#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace Orvex::Common::AudioConfiguration {

BOOST_DEFINE_FIXED_ENUM_CLASS(IntelligentEqualizerType, std::int32_t, Off, Detailed, Balanced, Warm)

} // namespace Orvex::Common::AudioConfiguration
