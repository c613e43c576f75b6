/*
 * Parses attribute texts into integers, flags, enum numbers and integer lists, and throws when a
 * text does not fit. ParseInt does the basic work; the enum and list parsers build on it and wrap
 * its failure in an exception that quotes the whole text.
 */
#include "Orvex.Common/VolaroForMonitors/ValueForms.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::Common::VolaroForMonitors::ValueForms {
namespace {

bool IsBlank(Attribute text) {
    return !text || Trim(*text).empty();
}

[[noreturn]] void FailAsMissing(std::string_view parameter) {
    throw ArgumentNullException(Format("Value cannot be null. (Parameter '{}')", parameter));
}

} // namespace

std::int32_t ParseInt(Attribute text) {
    if (const auto number = ParseInteger<std::int32_t>(text.value_or(""))) {
        return *number;
    }
    // Asked only after parsing has failed, to tell a missing value from a malformed one.
    if (IsBlank(text)) {
        FailAsMissing("Cannot parse `null` or empty string into `int`");
    }
    throw InvalidDataException(Format("Failed to parse int '{}'", text),
                               std::make_exception_ptr(FormatException("The text is not a 32-bit integer")));
}

bool ParseBool(Attribute text) {
    if (IsBlank(text)) {
        throw ArgumentException("Cannot parse `null` or empty string into bool");
    }
    // The match is exact: "0", "true" and " 1" all give false without an error.
    return text == "1";
}

std::int32_t ParseEnumNumber(Attribute text, const Detail::EnumType& type) {
    // Checked outside the try block, so a missing value keeps its own exception type and is not
    // wrapped below.
    if (IsBlank(text)) {
        FailAsMissing("Cannot parse `null` or empty string into enum `T`");
    }
    try {
        const auto number = ParseInt(text);
        if (!type.NameOf(number)) {
            throw ArgumentException(Format("{} is not a valid value for T", number));
        }
        return number;
    } catch (const Exception&) {
        throw InvalidDataException(Format("Failed to parse '{}' into T", text), std::current_exception());
    }
}

std::vector<std::int32_t> ParseIntArray(Attribute text) {
    if (!text) {
        FailAsMissing("Cannot parse `null` into `int[]`");
    }
    if (IsBlank(text)) {
        return {};
    }
    try {
        // One more number than commas: "3,-1,4" has two commas and gives three. An empty piece, as
        // in "1,,2", makes ParseInt throw.
        std::vector<std::int32_t> numbers(std::ranges::count(*text, ',') + 1);
        auto rest = *text;
        for (auto& number : numbers) {
            const auto piece = rest.substr(0, rest.find(','));
            number = ParseInt(piece);
            // Drops the piece and its comma. The last piece has no comma after it, and the minimum
            // keeps the step within the text.
            rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
        }
        return numbers;
    } catch (const Exception&) {
        throw InvalidDataException(Format("Failed to parse int array '{}'", text), std::current_exception());
    }
}

} // namespace Orvex::Common::VolaroForMonitors::ValueForms
