#pragma once

#include "base/Json.h"

#include <string>
#include <string_view>

/// The JSON conventions of the files in the cache folder: null members written, enumerations as numbers, dates in
/// universal time. Their field tables name members in snake case; `Json/SnakeCase.h` derives such a name.
namespace Orvex::Common::Json::JsonFileSerializerSettings {

inline constexpr JsonStyle WRITING{.DatesInUniversalTime = true, .Layout = JsonLayout::Indented};
inline constexpr JsonReading READING{.DatesInUniversalTime = true};

template <class T>
std::string Serialize(const T& value) {
    return SerializeJson(value, WRITING);
}

template <class T>
T Deserialize(std::string_view text) {
    return DeserializeJson<T>(text, READING);
}

} // namespace Orvex::Common::Json::JsonFileSerializerSettings
