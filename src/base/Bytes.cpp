#include "base/Bytes.h"

#include "base/Text.h"

#include <fmt/format.h>

namespace Orvex {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string ToHex(ByteSpan bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::optional<Bytes> ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (; !text.empty(); text.remove_prefix(2)) {
        const auto byte = ParseDigits<std::uint8_t>(text.substr(0, 2), 16);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string ToBase64(ByteSpan bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    auto digit = text.begin();
    unsigned bits = 0;
    int bitCount = 0;
    for (const auto byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            *digit++ = BASE64_DIGITS[bits >> (bitCount - 6) & 0x3F];
        }
    }
    if (bitCount > 0) {
        *digit = BASE64_DIGITS[bits << (6 - bitCount) & 0x3F];
    }
    return text;
}

std::optional<Bytes> ParseBase64(std::string_view text) {
    const auto digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const auto value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | value;
        if (bitCount += 6; bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace Orvex
