#include "base/DateTimeOffset.h"

#include "base/Text.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <ctime>

namespace Orvex {
namespace {

using namespace std::chrono;

constexpr std::size_t FRACTION_DIGITS = 7;

/// A part of a date that the text leaves out is zero.
int NumberOf(std::string_view digits) {
    return ParseDigits<int>(digits).value_or(0);
}

} // namespace

DateTimeOffset DateTimeOffset::Local(Instant instant) {
    const std::time_t second = floor<seconds>(instant).time_since_epoch().count();
    std::tm local{};
    localtime_r(&second, &local);
    return {instant, duration_cast<minutes>(seconds(local.tm_gmtoff))};
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    static const LazyRE2 FORM = {R"((\d{4})-(\d\d)-(\d\d))"
                                 R"((?:[Tt ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:[.,](\d+))?)?)"
                                 R"( ?(?:[Zz]|([+-])(0\d|1[0-4]):?([0-5]\d)?)?)?)"};
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    std::string hh, mm, ss, fraction, sign, offsetHours, offsetMinutes; // NOLINT(readability-isolate-declaration)
    if (!RE2::FullMatch(Trim(text), *FORM, &y, &m, &d, &hh, &mm, &ss, &fraction, &sign, &offsetHours, &offsetMinutes)) {
        return std::nullopt;
    }
    const auto date = year(y) / month(m) / day(d);
    if (!date.ok()) {
        return std::nullopt;
    }
    fraction.resize(FRACTION_DIGITS, '0');
    const auto time = hours(NumberOf(hh)) + minutes(NumberOf(mm)) + seconds(NumberOf(ss)) + Ticks(NumberOf(fraction));
    const auto offset = (hours(NumberOf(offsetHours)) + minutes(NumberOf(offsetMinutes))) * (sign == "-" ? -1 : 1);
    const Instant utc = sys_days(date) + time - offset;
    return utc >= MinValue().Utc && utc <= MaxValue().Utc ? std::optional(DateTimeOffset{utc, offset}) : std::nullopt;
}

std::string DateTimeOffset::ToSortableString() const {
    const auto shown = floor<seconds>(Utc + Offset);
    const year_month_day date(floor<days>(shown));
    const hh_mm_ss time(shown - floor<days>(shown));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::string DateTimeOffset::ToString() const {
    auto fraction = fmt::format(".{:0{}}", (Utc - floor<seconds>(Utc)).count(), FRACTION_DIGITS);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const auto distance = abs(Offset).count();
    return fmt::format("{}{}{}{:02}:{:02}", ToSortableString(), fraction, Offset.count() < 0 ? '-' : '+', distance / 60,
                       distance % 60);
}

} // namespace Orvex
