#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Letter case is that of ASCII, whatever the locale.
namespace Orvex {

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiDigit(c) || ToLower(c) != ToUpper(c);
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };

/// The pieces between any of the `separators`. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces emptyPieces = EmptyPieces::Keep);

/// The number that the whole text spells, without blanks or a plus sign; none when it does not fit.
template <std::integral T>
std::optional<T> ParseDigits(std::string_view text, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A decimal number as people write it: blanks around it and a plus sign are allowed.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    return ParseDigits<T>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
}

/// "true" or "false" in any letter case, blanks around it ignored.
std::optional<bool> ParseBoolean(std::string_view text);

/// How many UTF-16 code units the text would take.
std::size_t Utf16Length(std::string_view text);

/// A text file's content as UTF-8 without a byte-order mark; a mark of UTF-16 is honoured.
std::string DecodeText(std::string content);

/// The text with U+FFFD in place of what is not UTF-8, as a text reader decodes a file: one for each longest piece
/// that begins a character and breaks off, and one for each other stray byte.
std::string ReplaceIllFormedUtf8(std::string text);

} // namespace Orvex
