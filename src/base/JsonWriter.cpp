#include "base/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace Orvex {

void JsonWriter::Boolean(bool value) const {
    *_place = value;
}

void JsonWriter::Integer(std::int64_t value) const {
    *_place = value;
}

void JsonWriter::Number(double value) const {
    *_place = value;
}

void JsonWriter::Text(std::string_view value) const {
    *_place = value;
}

void JsonWriter::BeginArray(std::size_t expectedItems) const {
    *_place = JsonValue::array();
    _place->get_ref<JsonValue::array_t&>().reserve(expectedItems);
}

JsonWriter JsonWriter::AddItem() const {
    return JsonWriter(_place->get_ref<JsonValue::array_t&>().emplace_back(), _style);
}

void JsonWriter::BeginObject(std::size_t expectedMembers) const {
    *_place = JsonValue::object();
    _place->get_ref<JsonValue::object_t&>().reserve(expectedMembers);
}

JsonWriter JsonWriter::AddMember(std::string_view name) const {
    return JsonWriter(_place->get_ref<JsonValue::object_t&>().emplace_back(name, nullptr).second, _style);
}

} // namespace Orvex
