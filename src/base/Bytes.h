#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two upper-case digits a byte.
std::string ToHex(ByteSpan bytes);
std::optional<Bytes> ParseHex(std::string_view text);

std::string ToBase64(ByteSpan bytes);
std::optional<Bytes> ParseBase64(std::string_view text);

} // namespace Orvex
