#include "host/ReadableJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvex::Host {

std::string ReadableJson(const JsonValue& value, const std::string& margin) {
    if (!value.is_structured() || value.empty()) {
        return JsonText(value);
    }
    const bool isOneLine =
        value.is_array() && std::ranges::none_of(value, [](const JsonValue& item) { return item.is_structured(); });
    const auto inner = margin + "  ";
    std::string text;
    for (auto item = value.begin(); item != value.end(); ++item) {
        const bool isFirst = item == value.begin();
        if (isOneLine) {
            text += isFirst ? "" : ", ";
        } else {
            text += (isFirst ? "\n" : ",\n") + inner;
        }
        text += value.is_object() ? JsonText(item.key()) + ": " : "";
        text += ReadableJson(*item, inner);
    }
    text += isOneLine ? "" : "\n" + margin;
    return value.is_array() ? "[" + text + "]" : "{" + text + "}";
}

} // namespace Orvex::Host
