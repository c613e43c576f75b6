#pragma once

#include "base/Enum.h"

namespace Orvex::Common::QexUtilities {

BOOST_DEFINE_ENUM_CLASS(NoiseSuppressionLevel, Off, Low, High)

} // namespace Orvex::Common::QexUtilities
