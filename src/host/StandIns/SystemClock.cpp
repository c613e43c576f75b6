/*
 * Supplies wall time, uptime, blocking delays and timers. All timers of a clock wait on one
 * TimerLoop, which occupies a single background worker; when a wait ends, the loop passes the
 * callback to the workers rather than running it itself. A Timer owns its current wait, and both
 * starting it again and destroying it give that wait up.
 */
#include "host/StandIns/SystemClock.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <ctime>
#include <mutex>
#include <thread>

namespace Orvex::Host {
namespace {

namespace asio = boost::asio;
using namespace std::chrono;

/// The loop on which all timers wait.
class TimerLoop : public std::enable_shared_from_this<TimerLoop> {
public:
    explicit TimerLoop(std::shared_ptr<Platform::IThreadPool> workers) : _workers(std::move(workers)) {}

    Platform::IThreadPool& Workers() const { return *_workers; }

    asio::io_context& RunningContext() {
        // The context must exist before the worker runs it, and `call_once` makes other threads
        // wait until it does. The worker holds the loop by shared pointer, so the context outlives
        // the clock and its timers for as long as it runs.
        std::call_once(_started, [this] {
            _context.emplace(1);
            _workers->RunInBackground([self = shared_from_this()] {
                // Without the guard, `run` would return whenever no timer is waiting, and timers
                // started later would not fire.
                const auto keepRunning = asio::make_work_guard(*self->_context);
                self->_context->run();
            });
        });
        return *_context;
    }

private:
    std::shared_ptr<Platform::IThreadPool> _workers;
    std::once_flag _started;
    std::optional<asio::io_context> _context;
};

class Timer final : public Platform::ITimer {
public:
    Timer(std::shared_ptr<TimerLoop> loop, std::function<void()> callback)
        : _loop(std::move(loop)), _callback(std::move(callback)) {}

    void Start(milliseconds delay) override {
        const std::lock_guard lock(_mutex);
        // A new start replaces the wait before it: Start(5s) followed two seconds later by
        // Start(7s) fires once, seven seconds after the second call.
        _wait = std::make_shared<asio::steady_timer>(_loop->RunningContext(), delay);
        // A wait that was replaced or dropped is gone, even when it had already expired.
        _wait->async_wait([loop = _loop, callback = _callback, wait = std::weak_ptr(_wait)](const auto& error) {
            if (!error && !wait.expired()) {
                // Running the callback on a worker keeps a slow one from holding up the other
                // timers.
                loop->Workers().RunInBackground(callback);
            }
        });
    }

private:
    std::shared_ptr<TimerLoop> _loop;
    std::function<void()> _callback;
    std::mutex _mutex;
    // The only lasting strong reference to the wait. The handler has a weak one, which is how it
    // can tell that its wait was given up.
    std::shared_ptr<asio::steady_timer> _wait;
};

class SystemClock final : public Platform::IClock {
public:
    explicit SystemClock(std::shared_ptr<Platform::IThreadPool> workers)
        : _loop(std::make_shared<TimerLoop>(std::move(workers))) {}

    Instant Now() const override { return floor<Ticks>(system_clock::now()); }

    Ticks Uptime() const override {
        // Unlike the steady clock, this one goes on while the machine sleeps.
        std::timespec uptime{};
        ::clock_gettime(CLOCK_BOOTTIME, &uptime);
        return floor<Ticks>(seconds(uptime.tv_sec) + nanoseconds(uptime.tv_nsec));
    }

    void Delay(milliseconds duration) override { std::this_thread::sleep_for(duration); }

    std::unique_ptr<Platform::ITimer> CreateTimer(std::function<void()> callback) override {
        return std::make_unique<Timer>(_loop, std::move(callback));
    }

private:
    std::shared_ptr<TimerLoop> _loop;
};

} // namespace

std::shared_ptr<Platform::IClock> CreateSystemClock(std::shared_ptr<Platform::IThreadPool> workers) {
    return std::make_shared<SystemClock>(std::move(workers));
}

} // namespace Orvex::Host
