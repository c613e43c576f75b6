#pragma once

#include "base/Enum.h"
#include "base/Exception.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Orvex::Common {

/// Fixed values by the members of an enumeration, in the order in which they are written.
template <NamedEnum Key, class Value, std::size_t Size>
struct IdentityTable : std::array<std::pair<Key, Value>, Size> {
    constexpr bool Contains(Key key) const { return _find(key) != this->end(); }

    /// Raises `KeyNotFoundException` for a key without an entry.
    constexpr const Value& At(Key key) const {
        const auto entry = _find(key);
        if (entry == this->end()) {
            throw KeyNotFoundException("The given key '" + EnumName(key) + "' was not present in the dictionary.");
        }
        return entry->second;
    }

private:
    constexpr auto _find(Key key) const { return std::ranges::find(*this, key, &std::pair<Key, Value>::first); }
};

} // namespace Orvex::Common
