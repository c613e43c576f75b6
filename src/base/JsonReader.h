#pragma once

#include "base/Enum.h"
#include "base/FunctionRef.h"
#include "base/JsonValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvex {

struct JsonReading {
    /// A member that the record does not have is an error.
    bool RefuseUnknownMembers = false;
    /// Nothing is converted (the text "true" is no boolean), and names must match in letter case.
    bool Exact = false;
    bool DatesInUniversalTime = false;
};

/// One value of a tree, read by the system's conventions. What does not fit raises `JsonSerializationException` with
/// the value's path. A reader refers to the tree and to the reader that it came from, and must outlive neither.
class JsonReader {
public:
    explicit JsonReader(const JsonValue& root, JsonReading options = {}) : _value(&root), _options(options) {}

    bool IsNull() const;
    bool IsBoolean() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Also from "true" or "false", and from a number, of which all but zero are true.
    bool Boolean() const;
    /// Also from a text that spells one, and from a number without a fraction.
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    double Number() const;
    /// Also from a number or a boolean.
    std::string Text() const;
    /// From a member's name or from a number.
    std::int64_t Enumeration(const Detail::EnumType& type) const;

    std::size_t ItemCount() const;
    JsonReader Item(std::size_t index) const;

    /// The member of this name, matched exactly and then ignoring case.
    std::optional<JsonReader> Member(std::string_view name) const;
    void ForEachMember(FunctionRef<void(std::string_view name, const JsonReader& value)> visit) const;

    /// Visits each member that has one of the `names`, with that name's index; the others are ignored or refused.
    void ForEachKnownMember(std::span<const std::string_view> names,
                            FunctionRef<void(std::size_t index, const JsonReader& value)> visit) const;

    /// Raises "<problem>. Path '<path>'."
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Such as "endpoints[1].id"; empty for the root.
    std::string Path() const;
    const JsonValue& Value() const { return *_value; }
    const JsonReading& Options() const { return _options; }

private:
    JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view name, std::size_t index);

    void _expect(bool isSo, std::string_view what) const;
    [[noreturn]] void _failExpecting(std::string_view what) const;
    const std::string* _convertibleText() const;

    const JsonValue* _value;
    JsonReading _options;
    const JsonReader* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

} // namespace Orvex
