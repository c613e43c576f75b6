#include "base/Text.h"

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>

namespace Orvex {
namespace {

constexpr auto LOWER_CASE = [](char c) { return ToLower(c); };
constexpr auto UPPER_CASE = [](char c) { return ToUpper(c); };

std::string Transformed(std::string_view text, auto change) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

std::string DecodeUtf16(std::string_view content, std::size_t highByte) {
    std::u16string units;
    for (; content.size() >= 2; content.remove_prefix(2)) {
        const auto high = static_cast<unsigned char>(content[highByte]);
        const auto low = static_cast<unsigned char>(content[1 - highByte]);
        units.push_back(static_cast<char16_t>(high << 8 | low));
    }
    return boost::locale::conv::utf_to_utf<char>(units);
}

} // namespace

std::string ToLower(std::string_view text) {
    return Transformed(text, LOWER_CASE);
}

std::string ToUpper(std::string_view text) {
    return Transformed(text, UPPER_CASE);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LOWER_CASE, LOWER_CASE);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    return piece.empty() || !std::ranges::search(text, piece, {}, LOWER_CASE, LOWER_CASE).empty();
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (auto at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces emptyPieces) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || emptyPieces == EmptyPieces::Keep) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::optional<bool> ParseBoolean(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    return EqualsIgnoreCase(text, "false") ? std::optional(false) : std::nullopt;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool startsSurrogatePair = byte >= 0xF0;
        units += (continuesCharacter ? 0 : 1) + (startsSurrogatePair ? 1 : 0);
    }
    return units;
}

std::string DecodeText(std::string content) {
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    } else if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) {
        return DecodeUtf16(std::string_view(content).substr(2), content.starts_with('\xFF') ? 1 : 0);
    }
    return content;
}

} // namespace Orvex
