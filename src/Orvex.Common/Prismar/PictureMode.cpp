#include "Orvex.Common/Prismar/PictureMode.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "base/Exception.h"
#include "base/Format.h"

#include <algorithm>

namespace Orvex::Common::Prismar {
namespace {

struct WireText {
    PictureMode Mode;
    std::string_view Text;
};

constexpr std::array WIRE_TEXTS{
    WireText{PictureMode::Bright, Definitions::PX_PICTURE_MODE_BRIGHT},
    WireText{PictureMode::Dark, Definitions::PX_PICTURE_MODE_DARK},
    WireText{PictureMode::Vivid, Definitions::PX_PICTURE_MODE_VIVID},
    WireText{PictureMode::Lumo, Definitions::PX_PICTURE_MODE_LUMO},
};

} // namespace

std::string_view PictureModeHelper::GetString(PictureMode mode) {
    const auto* row = std::ranges::find(WIRE_TEXTS, mode, &WireText::Mode);
    if (row == WIRE_TEXTS.end()) {
        throw KeyNotFoundException(Format("The picture mode {} has no text", mode));
    }
    return row->Text;
}

PictureMode PictureModeHelper::GetFromString(std::string_view text) {
    const auto* row = std::ranges::find(WIRE_TEXTS, text, &WireText::Text);
    if (row == WIRE_TEXTS.end()) {
        throw InvalidOperationException(Format("No picture mode is called '{}'", text));
    }
    return row->Mode;
}

} // namespace Orvex::Common::Prismar
