#include "base/Enum.h"

#include "base/Text.h"

#include <algorithm>

namespace Orvex::Detail {

std::optional<std::string_view> EnumType::NameOf(std::int64_t value) const {
    const auto member = std::ranges::find(Members, value, &EnumMember::Value);
    return member != Members.end() ? std::optional(member->Name) : std::nullopt;
}

std::optional<std::int64_t> EnumType::Parse(std::string_view text, LetterCase letterCase) const {
    text = Trim(text);
    auto member = std::ranges::find(Members, text, &EnumMember::Name);
    if (member == Members.end() && letterCase == LetterCase::Ignore) {
        member = std::ranges::find_if(Members, [&](const auto& each) { return EqualsIgnoreCase(each.Name, text); });
    }
    if (member != Members.end()) {
        return member->Value;
    }
    const auto number = ParseInteger<std::int64_t>(text);
    return number && *number >= Lowest && *number <= Highest ? number : std::nullopt;
}

} // namespace Orvex::Detail
