#include "parameter-records/BaseByteWritable.h"

#include "base/Text.h"

namespace Orvex::SpatialSound {

std::uint32_t CharacterCountOf(std::string_view text) {
    return static_cast<std::uint32_t>(Utf16Length(text));
}

} // namespace Orvex::SpatialSound
