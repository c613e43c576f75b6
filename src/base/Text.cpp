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

/// The character that begins the text, or the piece of one that breaks off, or a stray byte.
struct Utf8Piece {
    std::size_t Length;
    bool IsCharacter;
};

Utf8Piece FirstUtf8Piece(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The lead byte decides the length and the range of the second byte, which shuts out overlong forms, surrogates
    // and what lies beyond U+10FFFF; every later byte is 0x80 to 0xBF.
    struct Form {
        unsigned char Lowest, Highest, SecondLowest, SecondHighest;
        std::size_t Length;
    };
    static constexpr Form FORMS[] = {
        {0x00, 0x7F, 0x00, 0x00, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto* form =
        std::ranges::find_if(FORMS, [&](const Form& f) { return byte(0) >= f.Lowest && byte(0) <= f.Highest; });
    if (form == std::end(FORMS)) {
        return {1, false};
    }
    std::size_t length = 1;
    for (; length < form->Length && length < text.size(); ++length) {
        const auto lowest = length == 1 ? form->SecondLowest : 0x80;
        const auto highest = length == 1 ? form->SecondHighest : 0xBF;
        if (byte(length) < lowest || byte(length) > highest) {
            break;
        }
    }
    return {length, length == form->Length};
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

std::string ReplaceIllFormedUtf8(std::string text) {
    constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string result;
    std::size_t copiedUpTo = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto piece = FirstUtf8Piece(std::string_view(text).substr(at));
        if (!piece.IsCharacter) {
            result.append(text, copiedUpTo, at - copiedUpTo).append(REPLACEMENT);
            copiedUpTo = at + piece.Length;
        }
        at += piece.Length;
    }
    const bool isReplaced = copiedUpTo > 0;
    if (!isReplaced) {
        return text;
    }
    result.append(text, copiedUpTo);
    return result;
}

} // namespace Orvex
