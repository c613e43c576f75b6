#pragma once

#include "Orvex.Common/Contract/MessageNames.h"
#include "Orvex.Common/Contract/PropertySetConversionException.h"
#include "base/Json.h"
#include "base/Text.h"
#include "platform/ValueSet.h"

// How the message classes write and read their sets.
namespace Orvex::Common::Contract {

/// A set that holds only the command's name.
inline Platform::ValueSet CommandPayload(std::string_view command) {
    return {{Keys::COMMAND, std::string(command)}};
}

/// Raises `ArgumentException`, naming the key, unless the set holds a text under it.
inline const std::string& RequiredText(const Platform::ValueSet& propertySet, std::string_view key) {
    if (const auto* text = std::get_if<std::string>(propertySet.Find(key))) {
        return *text;
    }
    throw ArgumentException(Format("The value of \"{}\" is missing or is not text", key));
}

/// Both a blank text and JSON null stand for an absent record.
template <class Record>
std::optional<Record> RecordFromJson(std::string_view json, JsonReading options = {}) {
    return Trim(json).empty() ? std::nullopt : DeserializeJson<std::optional<Record>>(json, options);
}

inline constexpr JsonStyle PROFILE_JSON_STYLE{.EnumsAsNames = true};

} // namespace Orvex::Common::Contract
