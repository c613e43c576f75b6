#pragma once

#include "base/Enum.h"

#include <string_view>

namespace Orvex::Common::Prismar {

BOOST_DEFINE_ENUM_CLASS(PictureMode, Dark, Bright, Vivid, Lumo, None)

/// The texts by which the companion knows the picture modes. `None` has none.
namespace PictureModeHelper {

/// Raises `KeyNotFoundException` for a mode without a text.
std::string_view GetString(PictureMode mode);

/// Raises `InvalidOperationException` for a text that is no mode's.
PictureMode GetFromString(std::string_view text);

} // namespace PictureModeHelper
} // namespace Orvex::Common::Prismar
