#pragma once

#include "base/Enum.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvex {

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

/// A value as the system's texts show it: "True" and "False", an enumeration by name, an object by its `ToString()`,
/// and an absent value as nothing. Anything else is left to the format string.
template <class T>
decltype(auto) Shown(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (IS_OPTIONAL<T>) {
        return value ? fmt::format("{}", Shown(*value)) : std::string();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value->ToString(); }) {
        return value ? value->ToString() : std::string();
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return value.native();
    } else {
        return value;
    }
}

/// A format string that is checked against its arguments when it is compiled.
template <class... Args>
using FormatString = fmt::format_string<decltype(Shown(std::declval<const Args&>()))...>;

/// `fmt::format` over the `Shown` form of each argument.
template <class... Args>
std::string Format(FormatString<Args...> format, const Args&... args) {
    return fmt::format(format, Shown(args)...);
}

} // namespace Orvex
