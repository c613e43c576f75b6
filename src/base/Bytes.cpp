#include "base/Bytes.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace Orvex {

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
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> ParseBase64(std::string_view text) {
    // The library's decoder skips blanks and takes padding anywhere, so the form is checked first.
    const auto digits = text.substr(0, text.find_last_not_of('=') + 1);
    const auto padding = text.size() - digits.size();
    const auto isDigit = [](char c) { return IsAsciiLetterOrDigit(c) || c == '+' || c == '/'; };
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    if (!text.empty() && EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Orvex
