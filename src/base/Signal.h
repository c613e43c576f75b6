#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Orvex {

/// Something that happens once and can be waited for. Completing it again changes nothing.
class Signal {
public:
    void Complete() {
        const std::lock_guard lock(_mutex);
        _isComplete = true;
        _completed.notify_all();
    }

    bool IsComplete() const { return _isComplete; }

    void Wait() const {
        std::unique_lock lock(_mutex);
        _completed.wait(lock, [this] { return IsComplete(); });
    }

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _completed;
    std::atomic<bool> _isComplete = false;
};

} // namespace Orvex
