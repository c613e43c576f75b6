#include "host/Machine/SpatialFormats.h"

#include "base/Text.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

const SpatialFormat* FindFormat(const auto& matches) {
    const auto format = std::ranges::find_if(SPATIAL_FORMATS, matches);
    return format != SPATIAL_FORMATS.end() ? &*format : nullptr;
}

} // namespace

const SpatialFormat* FindFormatByName(std::string_view name) {
    return FindFormat([&](const SpatialFormat& format) { return format.Name == name; });
}

const SpatialFormat* FindFormatBySubtype(std::string_view subtype) {
    return FindFormat([&](const SpatialFormat& format) { return EqualsIgnoreCase(format.Subtype, subtype); });
}

} // namespace Orvex::Host
