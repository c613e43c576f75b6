#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Names of enumerations. An enumeration gets them from BOOST_DESCRIBE_ENUM, or is declared with them by
// BOOST_DEFINE_ENUM_CLASS. It may hold a number that no member has; such a value is shown as that number.
namespace Orvex {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

enum class LetterCase { Exact, Ignore };

namespace Detail {

struct EnumMember {
    std::string_view Name;
    std::int64_t Value;
};

template <template <class...> class List, class... Descriptors>
constexpr std::array<EnumMember, sizeof...(Descriptors)> ListMembers(List<Descriptors...> /*unused*/) {
    return {EnumMember{Descriptors::name, static_cast<std::int64_t>(Descriptors::value)}...};
}

template <NamedEnum E>
inline constexpr auto ENUM_MEMBERS = ListMembers(boost::describe::describe_enumerators<E>());

/// All that the functions below need to know of an enumeration.
struct EnumType {
    std::span<const EnumMember> Members;
    std::int64_t Lowest;
    std::int64_t Highest;

    std::optional<std::string_view> NameOf(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view text, LetterCase letterCase) const;
};

template <NamedEnum E>
inline constexpr EnumType ENUM_TYPE{ENUM_MEMBERS<E>, std::numeric_limits<std::underlying_type_t<E>>::min(),
                                    std::numeric_limits<std::underlying_type_t<E>>::max()};

} // namespace Detail

/// The name of the first member with this value, else its number.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const auto name = Detail::ENUM_TYPE<E>.NameOf(number);
    return name ? std::string(*name) : std::to_string(number);
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return Detail::ENUM_TYPE<E>.NameOf(static_cast<std::int64_t>(value)).has_value();
}

/// Reads a member's name, or a number, which need not be a member's. Blanks around either are ignored.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    const auto number = Detail::ENUM_TYPE<E>.Parse(text, letterCase);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

} // namespace Orvex
