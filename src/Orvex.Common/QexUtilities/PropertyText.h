#pragma once

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

// The forms that values take on the component's string channel. A text that has not the form raises `FormatException`.
namespace Orvex::Common::QexUtilities::PropertyText {

/// Exactly "1" or "true"; anything else is false.
constexpr bool IsTrue(std::string_view text) {
    return text == "1" || text == "true";
}

/// "true" or "false" in any letter case.
inline bool ToBoolean(std::string_view text) {
    const auto value = ParseBoolean(text);
    return value ? *value : throw FormatException(Format("'{}' is not a boolean", text));
}

template <std::integral T>
T ToInteger(std::string_view text) {
    const auto value = ParseInteger<T>(text);
    return value ? *value : throw FormatException(Format("'{}' is not a number in range", text));
}

inline std::vector<std::string> ToList(std::string_view text, std::string_view separators = ",") {
    const auto pieces = Split(text, separators, EmptyPieces::Drop);
    return {pieces.begin(), pieces.end()};
}

} // namespace Orvex::Common::QexUtilities::PropertyText
