#pragma once

#include "base/DateTimeOffset.h"
#include "base/Interface.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Orvex::Platform {

/// A one-shot timer. Destroying it cancels it, but does not wait for a callback that has begun.
class ITimer : public Interface {
public:
    /// Makes the timer due after `delay`, in place of whenever it was due before.
    virtual void Start(std::chrono::milliseconds delay) = 0;
};

/// The one source of time.
class IClock : public Interface {
public:
    virtual Instant Now() const = 0;

    /// Time since the machine started. It never jumps, so it also measures durations.
    virtual Ticks Uptime() const = 0;

    /// Blocks the calling thread.
    virtual void Delay(std::chrono::milliseconds duration) = 0;

    /// The callback runs on a worker. The process does not wait for a timer when it ends.
    virtual std::unique_ptr<ITimer> CreateTimer(std::function<void()> callback) = 0;
};

} // namespace Orvex::Platform
