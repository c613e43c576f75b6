#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvex::Platform {

/// A value of a message; `std::monostate` is null.
using PropertyValue = std::variant<std::monostate, bool, std::int32_t, std::string, Bytes>;

/// The text, or null when it is absent.
inline PropertyValue TextOrNull(const std::optional<std::string>& text) {
    return text ? PropertyValue(*text) : PropertyValue();
}

/// A message between packages: values by key, in the order in which the keys were added.
class ValueSet {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    ValueSet() = default;
    // In both, the keys must differ.
    ValueSet(std::initializer_list<std::pair<std::string_view, PropertyValue>> entries);
    explicit ValueSet(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    /// Replaces the value of a key that is there, in its place.
    void Set(std::string_view key, PropertyValue value);
    void Remove(std::string_view key);

    /// Null when there is no such key.
    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Raises `KeyNotFoundException` when there is no such key.
    const PropertyValue& At(std::string_view key) const;

    /// The value when the key is there and holds a T.
    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        const auto* value = std::get_if<T>(Find(key));
        return value ? std::optional(*value) : std::nullopt;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool operator==(const ValueSet&) const = default;

private:
    std::vector<Entry> _entries;
};

/// A value as log lines show it: null as nothing, bytes by their count.
std::string ToString(const PropertyValue& value);

} // namespace Orvex::Platform
