#pragma once

#include "base/Interface.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Orvex::Platform {

/// Takes work that is started without waiting. The work may block; its failure is logged.
class IThreadPool : public Interface {
public:
    /// The process lets this work finish before it ends.
    virtual void Run(std::function<void()> work) = 0;

    /// The process may end in the middle of this work.
    virtual void RunInBackground(std::function<void()> work) = 0;
};

/// A semaphore of count 1, shared by name among threads and processes. Take it through `std::lock_guard`.
class INamedSemaphore : public Interface {
public:
    virtual void lock() = 0;
    virtual bool try_lock() = 0;
    virtual void unlock() noexcept = 0;
};

class ISemaphores : public Interface {
public:
    /// Opens the semaphore or creates it. One that a process dies holding is released.
    virtual std::unique_ptr<INamedSemaphore> Open(std::string_view name) = 0;
};

} // namespace Orvex::Platform
