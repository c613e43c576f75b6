#pragma once

#include "base/Enum.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvex::Common::VolaroForMonitors::ValueForms {

/// An attribute's text; absent when the element does not have it.
using Attribute = std::optional<std::string_view>;

std::int32_t ParseInt(Attribute text);

/// Only "1" is true.
bool ParseBool(Attribute text);

/// The number of a member; names are not accepted.
std::int32_t ParseEnumNumber(Attribute text, const Detail::EnumType& type);

/// Integers between commas; a blank text is an empty list.
std::vector<std::int32_t> ParseIntArray(Attribute text);

/// The form that a field's type calls for. An unsigned field takes the bits of the signed number.
template <class T>
T Parse(Attribute text) {
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(ParseEnumNumber(text, Detail::ENUM_TYPE<T>));
    } else {
        return static_cast<T>(ParseInt(text));
    }
}

} // namespace Orvex::Common::VolaroForMonitors::ValueForms
