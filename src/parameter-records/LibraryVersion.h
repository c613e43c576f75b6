#pragma once

#include <string_view>

namespace Orvex::SpatialSound {

/// The four-part version of this library, as the system report shows it.
inline constexpr std::string_view LIBRARY_VERSION = "1.0.0.0";

} // namespace Orvex::SpatialSound
