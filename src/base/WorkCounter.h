#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace Orvex {

/// Counts pieces of work that are under way, so that someone can wait until there are none.
class WorkCounter {
public:
    /// The work counts until the last copy of its ticket is gone. The counter must outlive it.
    using Ticket = std::shared_ptr<void>;

    [[nodiscard]] Ticket Begin() {
        _change(+1);
        return {this, [](WorkCounter* counter) { counter->_change(-1); }};
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _count == 0; });
    }

private:
    void _change(std::ptrdiff_t by) {
        const std::lock_guard lock(_mutex);
        _count += by;
        if (_count == 0) {
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _idle;
    std::ptrdiff_t _count = 0;
};

} // namespace Orvex
