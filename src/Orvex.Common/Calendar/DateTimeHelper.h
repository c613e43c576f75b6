#pragma once

#include "Orvex.Common/Calendar/IDateTimeHelper.h"

#include <cstdint>

namespace Orvex::Common::Calendar {

/// The system's clock, and Windows file times: ticks since the year 1601 began in UTC.
class DateTimeHelper final : public IDateTimeHelper {
public:
    DateTimeOffset Now() const override;

    /// Zero for an earlier date.
    static std::int64_t ToFileTimeUtc(const DateTimeOffset& date);

    /// Local time. Zero is the minimum date, what lies past the maximum date is that, and a negative time raises
    /// `ArgumentOutOfRangeException`.
    static DateTimeOffset FromFileTimeUtc(std::int64_t fileTime);
};

} // namespace Orvex::Common::Calendar
