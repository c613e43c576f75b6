#include "platform/Globalization.h"

#include "base/Exception.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::Platform {
namespace {

bool IsSubtag(std::string_view subtag) {
    return !subtag.empty() && subtag.size() <= 8 && std::ranges::all_of(subtag, IsAsciiLetterOrDigit);
}

bool IsWellFormed(std::string_view tag) {
    const auto subtags = Split(tag, "-");
    return !tag.empty() && std::ranges::all_of(subtags, IsSubtag) && std::ranges::none_of(subtags[0], IsAsciiDigit);
}

} // namespace

Language::Language(std::string languageTag) : _languageTag(std::move(languageTag)) {
    if (!IsWellFormed(_languageTag)) {
        throw ArgumentException("'" + _languageTag + "' is not a valid language tag");
    }
}

} // namespace Orvex::Platform
