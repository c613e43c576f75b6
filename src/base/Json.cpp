#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace Orvex::Detail {

std::string BuildJsonText(FunctionRef<void(const JsonWriter&)> write, JsonStyle style) {
    JsonValue root;
    write(JsonWriter(root, style));
    return JsonText(root, style.Layout);
}

void ReadJsonText(std::string_view text, JsonReading options, FunctionRef<void(const JsonReader&)> read) {
    const auto root = ParseJson(text);
    read(JsonReader(root, options));
}

DateTimeOffset ReadDate(const JsonReader& reader) {
    const auto date = DateTimeOffset::TryParse(reader.Text());
    if (!date) {
        reader.Fail("Expected a date and time in ISO 8601 form");
    }
    return *date;
}

} // namespace Orvex::Detail
