#pragma once

#include "base/JsonValue.h"

#include <cstdint>
#include <string_view>

namespace Orvex {

struct JsonStyle {
    bool EnumsAsNames = false;
    /// Members without a value are left out instead of written as null.
    bool OmitNulls = false;
    /// So are members that cannot be absent and hold their type's zero.
    bool OmitDefaults = false;
    bool DatesInUniversalTime = false;
    JsonLayout Layout = JsonLayout::Compact;
};

/// The place of one value in a tree that is being built. It holds null until something is written.
class JsonWriter {
public:
    explicit JsonWriter(JsonValue& place, JsonStyle style = {}) : _place(&place), _style(style) {}

    void Boolean(bool value) const;
    void Integer(std::int64_t value) const;
    void Number(double value) const;
    void Text(std::string_view value) const;

    // The place of an item or a member is good until the next one is added.
    void BeginArray(std::size_t expectedItems = 0) const;
    JsonWriter AddItem() const;
    void BeginObject(std::size_t expectedMembers = 0) const;
    JsonWriter AddMember(std::string_view name) const;

    const JsonStyle& Style() const { return _style; }

private:
    JsonValue* _place;
    JsonStyle _style;
};

} // namespace Orvex
