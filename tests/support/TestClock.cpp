/*
 * Keeps time as an elapsed amount that only `Advance` moves, jumping from one due timer to the
 * next. A started timer is pending under its own address until it falls due or is destroyed, so
 * the clock must outlive its timers.
 */
#include "support/TestClock.h"

#include <algorithm>

namespace Orvex::Testing {

using namespace std::chrono;

class TestClock::Timer final : public Platform::ITimer {
public:
    Timer(TestClock& clock, std::function<void()> callback) : _clock(clock), _callback(std::move(callback)) {}

    ~Timer() override {
        const std::lock_guard lock(_clock._mutex);
        _clock._pending.erase(this);
    }

    void Start(milliseconds delay) override {
        const std::lock_guard lock(_clock._mutex);
        // Starting again replaces the earlier due time. The callback is copied, so the timer can
        // be started again after firing.
        _clock._pending[this] = {_clock._elapsed + delay, _callback};
    }

private:
    TestClock& _clock;
    std::function<void()> _callback;
};

Instant TestClock::Now() const {
    const std::lock_guard lock(_mutex);
    return sys_days(2030y / 1 / 2) + 3h + 4min + 5s + _elapsed;
}

Ticks TestClock::Uptime() const {
    const std::lock_guard lock(_mutex);
    return 1h + _elapsed;
}

void TestClock::Delay(milliseconds duration) {
    const std::lock_guard lock(_mutex);
    _delays.push_back(duration);
}

std::unique_ptr<Platform::ITimer> TestClock::CreateTimer(std::function<void()> callback) {
    return std::make_unique<Timer>(*this, std::move(callback));
}

void TestClock::Advance(Ticks duration) {
    // `Uptime` includes the starting hour, so it is taken off: with 10 s elapsed, advancing by 5 s
    // gives 15 s.
    const auto until = Uptime() - 1h + duration;
    while (const auto callback = _takeNextDue(until)) {
        // Runs without the lock, so a callback may use the clock and start timers. A timer due at
        // 4 s that restarts itself for 3 s fires at 4, 7 and 10 s within one advance to 10 s.
        callback();
    }
}

std::size_t TestClock::PendingTimers() const {
    const std::lock_guard lock(_mutex);
    return _pending.size();
}

std::vector<milliseconds> TestClock::Delays() const {
    const std::lock_guard lock(_mutex);
    return _delays;
}

std::function<void()> TestClock::_takeNextDue(Ticks until) {
    const std::lock_guard lock(_mutex);
    // Timers due at the same moment run in the order of their addresses, not of their starts.
    const auto next = std::ranges::min_element(_pending, {}, [](const auto& entry) { return entry.second.Due; });
    if (next == _pending.end() || next->second.Due > until) {
        _elapsed = until;
        return nullptr;
    }
    _elapsed = next->second.Due;
    return std::move(_pending.extract(next).mapped().Callback);
}

} // namespace Orvex::Testing
