#pragma once

#include "base/Enum.h"

namespace Orvex::Common::QexUtilities {

/// Whether the driver shows speakers and headphones as one endpoint (`Redirected`) or as two (`MultiStream`).
BOOST_DEFINE_ENUM_CLASS(AudioDirectorMode, Undefined, Redirected, MultiStream)

} // namespace Orvex::Common::QexUtilities
