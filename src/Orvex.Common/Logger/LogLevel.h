#pragma once

#include "base/Enum.h"

namespace Orvex::Common::Logger {

/// As a sink's lowest level, `None` switches the sink off.
BOOST_DEFINE_ENUM_CLASS(LogLevel, Verbose, Debug, Information, Warning, Error, Fatal, None)

} // namespace Orvex::Common::Logger
