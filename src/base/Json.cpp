#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace Orvex {

void ReadJsonText(std::string_view text, JsonReading options, FunctionRef<void(const JsonReader&)> read) {
    const auto root = ParseJson(text);
    read(JsonReader(root, options));
}

std::string Detail::BuildJsonText(FunctionRef<void(const JsonWriter&)> write, JsonStyle style) {
    JsonValue root;
    write(JsonWriter(root, style));
    return JsonText(root, style.Layout);
}

DateTimeOffset Detail::ReadDate(const JsonReader& reader) {
    const auto date = DateTimeOffset::TryParse(reader.Text());
    if (!date) {
        reader.Fail("Expected a date and time in ISO 8601 form");
    }
    return reader.Options().DatesInUniversalTime ? date->ToUniversalTime() : *date;
}

} // namespace Orvex
