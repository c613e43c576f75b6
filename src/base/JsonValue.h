#pragma once

#include "base/Exception.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Orvex {

/// A JSON tree that keeps member order. Only declared here: the few files that walk or build a tree by hand include
/// <nlohmann/json.hpp>, which is slow to compile; records go through base/Json.h, which does without.
using JsonValue = nlohmann::ordered_json;

using JsonException = ExceptionKind<"JsonException">;
/// The text is not JSON.
using JsonReaderException = ExceptionKind<"JsonReaderException", JsonException>;
/// The JSON does not fit the type that it is read as.
using JsonSerializationException = ExceptionKind<"JsonSerializationException", JsonException>;

inline constexpr std::size_t MAX_JSON_DEPTH = 64;

/// The one way from text to a tree. Of a repeated member the last value stays, in the place of the first. A failure
/// says where and why, and quotes nothing of the text, which may hold a secret.
JsonValue ParseJson(std::string_view text);

/// What a reader that takes one value from a text file makes of it: bytes that are not UTF-8 read as U+FFFD, and what
/// follows the value is left unread. Otherwise as `ParseJson`. `isAllOfText` is set to whether that was all of the
/// text, in UTF-8: nothing was replaced, and nothing left unread.
JsonValue ParseFirstJsonValue(std::string_view text, bool& isAllOfText);

enum class JsonLayout {
    Compact,
    /// Two spaces a level, CR LF line ends, none after the last line.
    Indented,
};

/// Bytes that are not UTF-8 are written as U+FFFD.
std::string JsonText(const JsonValue& value, JsonLayout layout = JsonLayout::Compact);

} // namespace Orvex
