#include "Orvex.Common/Calendar/DateTimeHelper.h"

#include "base/Exception.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Orvex::Common::Calendar {
namespace {

constexpr Instant FILE_TIME_EPOCH = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

} // namespace

DateTimeOffset DateTimeHelper::Now() const {
    return DateTimeOffset::Local(Platform::Current().Clock->Now());
}

std::int64_t DateTimeHelper::ToFileTimeUtc(const DateTimeOffset& date) {
    return std::max(date.Utc - FILE_TIME_EPOCH, Ticks::zero()).count();
}

DateTimeOffset DateTimeHelper::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0) {
        throw ArgumentOutOfRangeException("A file time cannot be negative");
    }
    if (fileTime == 0) {
        return DateTimeOffset::MinValue();
    }
    if (fileTime >= ToFileTimeUtc(DateTimeOffset::MaxValue())) {
        return DateTimeOffset::MaxValue();
    }
    return DateTimeOffset::Local(FILE_TIME_EPOCH + Ticks(fileTime));
}

} // namespace Orvex::Common::Calendar
