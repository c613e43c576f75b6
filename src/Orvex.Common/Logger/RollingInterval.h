#pragma once

#include "base/Enum.h"

namespace Orvex::Common::Logger {

/// How often a new log file begins, by local time.
BOOST_DEFINE_ENUM_CLASS(RollingInterval, Infinite, Year, Month, Day, Hour, Minute)

} // namespace Orvex::Common::Logger
