/*
 * Defines the gaming variants as an enumeration with a fixed 32-bit type.
 */
#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace Orvex::Common::AudioConfiguration {

// Values count up from zero in this order, so inserting one earlier renumbers those after it.
BOOST_DEFINE_FIXED_ENUM_CLASS(GamingSubProfileType, std::int32_t, Fps, Racing, Rts, Rpg)

} // namespace Orvex::Common::AudioConfiguration
