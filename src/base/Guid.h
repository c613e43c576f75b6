#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex {

/// A 128-bit identifier; all zero by default.
struct Guid {
    /// In the order in which the text form shows them.
    std::array<std::uint8_t, 16> Octets{};

    static Guid NewGuid();

    /// The same identifier for the same name, in every process.
    static Guid FromName(std::string_view name);

    /// Reads the hyphenated form, alone or in braces or parentheses, or 32 plain digits.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower case, 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace Orvex
