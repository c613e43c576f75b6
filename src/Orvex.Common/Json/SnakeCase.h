#pragma once

#include "base/Exception.h"
#include "base/Text.h"

#include <array>
#include <cstddef>

namespace Orvex::Common::Json {

/// "SettingsFileName" as "settings_file_name", "HRTFVersion" as "hrtf_version". Both end in a null character.
template <std::size_t Size>
constexpr std::array<char, 2 * Size> ToSnakeCase(const std::array<char, Size>& name) {
    enum class State { Start, Lower, Upper, NewWord };
    const auto isUpper = [](char c) { return c != ToLower(c); };

    std::array<char, 2 * Size> result{};
    std::size_t length = 0;
    auto state = State::Start;
    for (std::size_t at = 0; at + 1 < Size; ++at) {
        const char c = name[at];
        const char next = name[at + 1];
        if (c == ' ') {
            state = state == State::Start ? state : State::NewWord;
            continue;
        }
        const bool followsAcronym = state == State::Upper && next != '\0' && next != '_' && !isUpper(next);
        const bool startsWord = state == State::NewWord || (isUpper(c) && (state == State::Lower || followsAcronym));
        if (startsWord && c != '_') {
            result[length++] = '_';
        }
        result[length++] = ToLower(c);
        state = c == '_' ? State::Start : (isUpper(c) ? State::Upper : State::Lower);
    }
    return result;
}

namespace Detail {
template <Literal Name>
inline constexpr auto SNAKE_CASE_CHARACTERS = ToSnakeCase(Name.Characters);
}

/// The JSON name of a member that states none: `Field{SNAKE_CASE<"SettingsFileName">, &Record::SettingsFileName}`.
template <Literal Name>
inline constexpr const char* SNAKE_CASE = Detail::SNAKE_CASE_CHARACTERS<Name>.data();

} // namespace Orvex::Common::Json
