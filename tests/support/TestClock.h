#pragma once

#include "platform/Clock.h"

#include <map>
#include <mutex>
#include <vector>

namespace Orvex::Testing {

/// Time that only a test moves. It starts at 2030-01-02 03:04:05 UTC, an hour after the machine did. A delay returns
/// at once and is only noted.
class TestClock final : public Platform::IClock {
public:
    Instant Now() const override;
    Ticks Uptime() const override;
    void Delay(std::chrono::milliseconds duration) override;
    std::unique_ptr<Platform::ITimer> CreateTimer(std::function<void()> callback) override;

    /// Runs the callbacks of the timers that fall due, in order, on the calling thread.
    void Advance(Ticks duration);

    std::size_t PendingTimers() const;
    std::vector<std::chrono::milliseconds> Delays() const;

private:
    class Timer;

    struct Pending {
        Ticks Due;
        std::function<void()> Callback;
    };

    std::function<void()> _takeNextDue(Ticks until);

    mutable std::mutex _mutex;
    Ticks _elapsed{0};
    std::map<const Timer*, Pending> _pending;
    std::vector<std::chrono::milliseconds> _delays;
};

} // namespace Orvex::Testing
