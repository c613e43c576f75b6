#pragma once

#include <string>

namespace Orvex::Platform {

/// A country or region by its ISO 3166 codes.
struct GeographicRegion {
    std::string CodeTwoLetter;
    std::string CodeThreeLetter;

    bool operator==(const GeographicRegion&) const = default;
};

class Language {
public:
    /// Raises `ArgumentException` unless the tag has the form of BCP 47, such as "en-US".
    explicit Language(std::string languageTag);

    const std::string& LanguageTag() const { return _languageTag; }

    bool operator==(const Language&) const = default;

private:
    std::string _languageTag;
};

} // namespace Orvex::Platform
