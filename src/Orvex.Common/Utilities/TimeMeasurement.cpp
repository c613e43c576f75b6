#include "Orvex.Common/Utilities/TimeMeasurement.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Orvex::Common::Utilities {
namespace {

struct TimeSpan {
    Ticks Length;

    /// [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const {
        const auto days = floor<std::chrono::days>(abs(Length));
        const std::chrono::hh_mm_ss time(abs(Length) - days);
        const auto fraction = time.subseconds().count();
        return Format("{}{}{:02}:{:02}:{:02}{}", Length < Ticks::zero() ? "-" : "",
                      days.count() != 0 ? Format("{}.", days.count()) : "", time.hours().count(),
                      time.minutes().count(), time.seconds().count(), fraction != 0 ? Format(".{:07}", fraction) : "");
    }
};

} // namespace

TimeMeasurement::TimeMeasurement(std::string name)
    : _name(std::move(name)), _start(Platform::Current().Clock->Uptime()) {}

Ticks TimeMeasurement::StopMeasurement() {
    if (_elapsed == Ticks::min()) {
        _elapsed = Platform::Current().Clock->Uptime() - _start;
    }
    return _elapsed;
}

bool TimeMeasurement::LogMeasurement() const noexcept {
    if (_elapsed == Ticks::min()) {
        return false;
    }
    try {
        Log::Debug("Measurement for {} : {}", _name, TimeSpan{_elapsed});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Orvex::Common::Utilities
