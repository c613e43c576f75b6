/*
 * Keeps a small number of values in a list ordered by age, guarded by one lock. Adding appends at
 * the back and, when the list is full, drops the front; reading does not change the order, so age
 * counts from insertion and not from last use.
 */
#pragma once

#include "Orvex.Common/Utilities/ILimitedCapacityCache.h"
#include "base/Exception.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

namespace Orvex::Common::Utilities {

template <class T>
class LimitedCapacityCache final : public ILimitedCapacityCache<T> {
public:
    static constexpr std::uint16_t DEFAULT_MAX_ITEMS = 3;

    explicit LimitedCapacityCache(std::uint16_t maxItems = DEFAULT_MAX_ITEMS) : _maxItems(maxItems) {
        // With room for none, TryAdd would try to take the first entry out of an empty list.
        if (maxItems == 0) {
            throw ArgumentOutOfRangeException("A cache must have room for at least one item");
        }
    }

    T Get(std::string_view key) const override { return TryGet(key).value_or(T{}); }

    std::optional<T> TryGet(std::string_view key) const override {
        const std::lock_guard lock(_lock);
        const auto entry = _find(key);
        // Built in place so that a held item which is itself empty still gives a filled result.
        return entry != _entries.end() ? std::optional<T>(std::in_place, entry->Item) : std::nullopt;
    }

    bool TryAdd(std::string_view key, T item) override {
        if (key.empty()) {
            return false;
        }
        // Declared before the lock, and so destroyed after it, because locals go in reverse order.
        Entries forgotten;
        const std::lock_guard lock(_lock);
        // With three places holding a, b and c, adding b drops a and returns false, while adding a
        // drops the old a and stores the new one as the youngest.
        if (_entries.size() >= _maxItems) {
            forgotten.splice(forgotten.end(), _entries, _entries.begin());
        }
        if (_find(key) != _entries.end()) {
            return false;
        }
        _entries.push_back({std::string(key), std::move(item)});
        return true;
    }

    void Remove(std::string_view key) {
        Entries forgotten;
        const std::lock_guard lock(_lock);
        if (const auto entry = _find(key); entry != _entries.end()) {
            forgotten.splice(forgotten.end(), _entries, entry);
        }
    }

    void Clear() override {
        Entries forgotten;
        const std::lock_guard lock(_lock);
        forgotten.swap(_entries);
    }

private:
    struct Entry {
        std::string Key;
        T Item;
    };
    /// Oldest first. What leaves the cache is destroyed after the lock is released, since that may run any code.
    using Entries = std::list<Entry>;

    // The caller must hold _lock, and the iterator is good only while it does.
    auto _find(std::string_view key) const { return std::ranges::find(_entries, key, &Entry::Key); }

    const std::uint16_t _maxItems;
    Entries _entries;
    mutable std::mutex _lock;
};

} // namespace Orvex::Common::Utilities
