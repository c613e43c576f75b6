#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex {

/// The unit of dates and time spans: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Instant = std::chrono::sys_time<Ticks>;

/// An instant of the years 1 to 9999, and the offset from UTC in which it is shown.
struct DateTimeOffset {
    Instant Utc{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};
    std::chrono::minutes Offset{0};

    static constexpr DateTimeOffset MinValue() { return {}; }
    static constexpr DateTimeOffset MaxValue() {
        return {std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - Ticks(1)};
    }

    /// The instant with the offset that local time has then.
    static DateTimeOffset Local(Instant instant);

    /// Reads ISO 8601: a date, then optionally a time, a fraction and a zone. Without a zone it is UTC.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    DateTimeOffset ToUniversalTime() const { return {Utc}; }

    /// yyyy-MM-ddTHH:mm:ss
    std::string ToSortableString() const;

    /// The sortable form, a fraction without trailing zeros, and the offset as +hh:mm.
    std::string ToString() const;

    /// The same instant, whatever the offsets.
    bool operator==(const DateTimeOffset& other) const { return Utc == other.Utc; }
};

} // namespace Orvex
