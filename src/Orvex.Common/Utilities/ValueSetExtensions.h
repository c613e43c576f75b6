#pragma once

#include "base/Exception.h"
#include "base/Format.h"
#include "platform/ValueSet.h"

#include <optional>
#include <type_traits>

namespace Orvex::Common::Utilities::ValueSetExtensions {

/// A text or bytes may be null; a boolean or a number may not.
template <class T>
using ValueOf = std::conditional_t<std::is_scalar_v<T>, T, std::optional<T>>;

/// Absent, false or zero when there is no such key. A value of another type raises `InvalidCastException`.
template <class T>
ValueOf<T> GetValue(const Platform::ValueSet& set, std::string_view key) {
    const auto* value = set.Find(key);
    if (const auto* typed = std::get_if<T>(value)) {
        return *typed;
    }
    if (value && (std::is_scalar_v<T> || !std::holds_alternative<std::monostate>(*value))) {
        throw InvalidCastException(Format("The value of '{}' is not of the expected type.", key));
    }
    return {};
}

template <class T>
ValueOf<T> GetValue(const std::optional<Platform::ValueSet>& set, std::string_view key) {
    return set ? GetValue<T>(*set, key) : ValueOf<T>{};
}

} // namespace Orvex::Common::Utilities::ValueSetExtensions
