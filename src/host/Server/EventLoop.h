#pragma once

#include "base/Files.h"
#include "base/FunctionRef.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>

namespace Orvex::Host {

/// Threads that take turns at waiting for descriptors. The thread that learns of an event also does the work for it,
/// while another takes over the waiting: no request pays for a hand-over between threads.
class EventLoop {
public:
    using Handler = std::function<void()>;
    class Stream;

    EventLoop();

    /// Waits for the handlers that are running, and drops the others.
    ~EventLoop();

    void Post(Handler handler);
    void PostAfter(std::chrono::milliseconds delay, Handler handler);

    /// How a handler does work that may block. The work runs on the calling thread; when that was the last free one,
    /// the loop grows until the work is done.
    void RunBlocking(FunctionRef<void()> work);

private:
    class Threads;
    std::shared_ptr<Threads> _threads;
};

/// A descriptor that the loop watches. Each call asks for one call of its handler, on a thread of the loop, and the
/// calls must not overlap. Destroying the stream drops the handlers that are still waiting.
class EventLoop::Stream {
public:
    Stream(EventLoop& loop, FileDescriptor descriptor);
    ~Stream();

    const FileDescriptor& Descriptor() const { return _descriptor; }

    /// The count is zero at the end of the stream, however it ended.
    void Read(std::span<char> buffer, std::function<void(std::size_t count)> handler);
    void WhenReadable(Handler handler);
    void WhenWritable(Handler handler);

private:
    struct Watch;
    FileDescriptor _descriptor;
    std::unique_ptr<Watch> _watch;
};

} // namespace Orvex::Host
