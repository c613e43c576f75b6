#pragma once

#include "base/Interface.h"

#include <optional>
#include <string_view>

namespace Orvex::Common::Utilities {

/// A few values by key; the oldest is forgotten first. An empty key is never held. Any thread may use it.
template <class T>
class ILimitedCapacityCache : public Interface {
public:
    /// T's default value when the key is not held.
    virtual T Get(std::string_view key) const = 0;

    /// Tells a null that is held from a key that is not.
    virtual std::optional<T> TryGet(std::string_view key) const = 0;

    /// A full cache forgets its oldest entry, even when the key then turns out to be held already and keeps its value.
    virtual bool TryAdd(std::string_view key, T item) = 0;

    virtual void Clear() = 0;
};

} // namespace Orvex::Common::Utilities
