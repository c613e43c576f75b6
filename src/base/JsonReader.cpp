#include "base/JsonReader.h"

#include "base/Format.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvex {
namespace {

std::optional<std::int64_t> WholeNumberOf(const JsonValue& value, bool isExact) {
    constexpr double LARGEST_EXACT_DOUBLE = 0x1p53;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) ? std::optional<std::int64_t>(number) : std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float() && !isExact) {
        const auto number = value.get<double>();
        if (number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_DOUBLE) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

/// Finds a name in a range: exactly, and failing that in any letter case, where that is allowed.
auto FindName(const auto& range, std::string_view name, bool isExact, auto nameOf) {
    const auto exact = std::ranges::find(range, name, nameOf);
    if (exact != range.end() || isExact) {
        return exact;
    }
    return std::ranges::find_if(range, [&](std::string_view each) { return EqualsIgnoreCase(each, name); }, nameOf);
}

} // namespace

JsonReader::JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view name, std::size_t index)
    : _value(&value), _options(parent._options), _parent(&parent), _name(name), _index(index) {}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsBoolean() const {
    return _value->is_boolean();
}

bool JsonReader::IsText() const {
    return _value->is_string();
}

bool JsonReader::IsArray() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::Boolean() const {
    if (IsBoolean()) {
        return _value->get<bool>();
    }
    if (_value->is_number() && !_options.Exact) {
        return _value->get<double>() != 0;
    }
    const auto* text = _convertibleText();
    const auto value = text ? ParseBoolean(*text) : std::nullopt;
    if (!value) {
        _failExpecting("true or false");
    }
    return *value;
}

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
    const auto* text = _convertibleText();
    const auto number = text ? ParseInteger<std::int64_t>(*text) : WholeNumberOf(*_value, _options.Exact);
    if (!number || *number < lowest || *number > highest) {
        _failExpecting(Format("an integer from {} to {}", lowest, highest));
    }
    return *number;
}

double JsonReader::Number() const {
    if (_value->is_number()) {
        return _value->get<double>();
    }
    const auto* text = _convertibleText();
    if (!text) {
        _failExpecting("a number");
    }
    const auto digits = Trim(*text);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    _expect(error == std::errc() && end == digits.data() + digits.size() && std::isfinite(number), "a number");
    return number;
}

std::string JsonReader::Text() const {
    if (IsText()) {
        return _value->get<std::string>();
    }
    _expect(!_options.Exact && (IsBoolean() || _value->is_number()), "a text");
    return JsonText(*_value);
}

std::int64_t JsonReader::Enumeration(const Detail::EnumType& type) const {
    const auto letterCase = _options.Exact ? LetterCase::Exact : LetterCase::Ignore;
    const auto number = IsText() ? type.Parse(Text(), letterCase) : WholeNumberOf(*_value, _options.Exact);
    if (number &&
        (_options.Exact ? type.NameOf(*number).has_value() : *number >= type.Lowest && *number <= type.Highest)) {
        return *number;
    }
    std::string names;
    for (const auto& member : type.Members) {
        names.append(names.empty() ? "one of " : ", ").append(member.Name);
    }
    _failExpecting(names);
}

std::size_t JsonReader::ItemCount() const {
    _expect(IsArray(), "an array");
    return _value->size();
}

JsonReader JsonReader::Item(std::size_t index) const {
    if (index >= ItemCount()) {
        Fail(Format("Expected at least {} items", index + 1));
    }
    return {(*_value)[index], *this, {}, index};
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    _expect(IsObject(), "an object");
    const auto& members = _value->get_ref<const JsonValue::object_t&>();
    const auto member = FindName(members, name, _options.Exact, &JsonValue::object_t::value_type::first);
    return member != members.end() ? std::optional(JsonReader(member->second, *this, member->first, 0)) : std::nullopt;
}

void JsonReader::ForEachMember(FunctionRef<void(std::string_view, const JsonReader&)> visit) const {
    _expect(IsObject(), "an object");
    for (const auto& [name, value] : _value->get_ref<const JsonValue::object_t&>()) {
        visit(name, JsonReader(value, *this, name, 0));
    }
}

void JsonReader::ForEachKnownMember(std::span<const std::string_view> names,
                                    FunctionRef<void(std::size_t, const JsonReader&)> visit) const {
    ForEachMember([&](std::string_view name, const JsonReader& value) {
        if (const auto known = FindName(names, name, _options.Exact, std::identity()); known != names.end()) {
            visit(known - names.begin(), value);
        } else if (_options.RefuseUnknownMembers) {
            value.Fail(Format("Could not find member '{}'", name));
        }
    });
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonSerializationException(_parent ? Format("{}. Path '{}'.", problem, Path()) : Format("{}.", problem));
}

std::string JsonReader::Path() const {
    std::string path;
    for (const auto* step = this; step->_parent; step = step->_parent) {
        const bool isInRoot = step->_parent->_parent == nullptr;
        path.insert(0, step->_parent->IsArray() ? Format("[{}]", step->_index)
                                                : Format("{}{}", isInRoot ? "" : ".", step->_name));
    }
    return path;
}

void JsonReader::_expect(bool isSo, std::string_view what) const {
    if (!isSo) {
        _failExpecting(what);
    }
}

void JsonReader::_failExpecting(std::string_view what) const {
    Fail(Format("Expected {}", what));
}

const std::string* JsonReader::_convertibleText() const {
    return _options.Exact ? nullptr : _value->get_ptr<const std::string*>();
}

} // namespace Orvex
