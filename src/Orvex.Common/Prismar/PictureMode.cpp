/*
 * Translates picture modes to the texts used for them in commands and back, with one table for
 * both directions.
 */
#include "Orvex.Common/Prismar/PictureMode.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/IdentityTable.h"
#include "base/Format.h"

namespace Orvex::Common::Prismar {
namespace {

// The size is part of the type, so a new mode needs a new row and a larger count.
constexpr IdentityTable<PictureMode, std::string_view, 4> WIRE_TEXTS{{{
    {PictureMode::Bright, Definitions::PX_PICTURE_MODE_BRIGHT},
    {PictureMode::Dark, Definitions::PX_PICTURE_MODE_DARK},
    {PictureMode::Vivid, Definitions::PX_PICTURE_MODE_VIVID},
    {PictureMode::Lumo, Definitions::PX_PICTURE_MODE_LUMO},
}}};

} // namespace

std::string_view PictureModeHelper::GetString(PictureMode mode) {
    return WIRE_TEXTS.At(mode);
}

// Compares the whole text exactly, so a difference in case is no match. Unknown text throws and
// does not fall back to a default mode.
PictureMode PictureModeHelper::GetFromString(std::string_view text) {
    for (const auto& [mode, wireText] : WIRE_TEXTS) {
        if (wireText == text) {
            return mode;
        }
    }
    throw InvalidOperationException(Format("No picture mode is called '{}'", text));
}

} // namespace Orvex::Common::Prismar
