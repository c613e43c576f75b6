#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Platform {

/// The version of a package, of the OS or of a component. The first part that differs decides a comparison.
struct PackageVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;
    std::uint16_t Revision = 0;

    /// Reads exactly four numbers joined by points.
    static std::optional<PackageVersion> TryParse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const PackageVersion&) const = default;
};

} // namespace Orvex::Platform
