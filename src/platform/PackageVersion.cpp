#include "platform/PackageVersion.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Orvex::Platform {

std::optional<PackageVersion> PackageVersion::TryParse(std::string_view text) {
    std::vector<std::uint16_t> parts;
    for (const auto piece : Split(text, ".")) {
        const auto part = ParseInteger<std::uint16_t>(piece);
        if (!part) {
            return std::nullopt;
        }
        parts.push_back(*part);
    }
    return parts.size() == 4 ? std::optional(PackageVersion{parts[0], parts[1], parts[2], parts[3]}) : std::nullopt;
}

std::string PackageVersion::ToString() const {
    return Format("{}.{}.{}.{}", Major, Minor, Build, Revision);
}

} // namespace Orvex::Platform
