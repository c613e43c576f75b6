/*
 * Runs handlers on a small pool of detached threads that share one io_context. Post, PostAfter and
 * the Stream calls queue handlers there, and after each one its thread decides whether to stay or
 * leave. RunBlocking counts its thread as blocked and may add another, so that events are still
 * picked up meanwhile. Destruction stops the context and waits for the threads to leave, so it
 * must not happen on one of them.
 */
#include "host/Server/EventLoop.h"

#include "base/UnhandledFailure.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/basic_stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Orvex::Host {
namespace {

namespace asio = boost::asio;
using Executor = asio::io_context::executor_type;

/// Enough for a client that sends its next request while the last one is still closing.
constexpr int RESIDENT_THREADS = 4;

// An abort means that the wait was cancelled, perhaps because its owner is gone. Other errors
// still call the handler, whose own read or write then meets them.
auto UnlessDropped(EventLoop::Handler handler) {
    return [handler = std::move(handler)](const boost::system::error_code& error) {
        if (error != asio::error::operation_aborted) {
            handler();
        }
    };
}

} // namespace

class EventLoop::Threads : public std::enable_shared_from_this<Threads> {
public:
    asio::io_context Context;

    void Start() {
        const std::lock_guard lock(_mutex);
        while (_all < RESIDENT_THREADS) {
            _add();
        }
    }

    void Stop() {
        Context.stop();
        std::unique_lock lock(_mutex);
        _hasLeft.wait(lock, [this] { return _all == 0; });
    }

    void BeginBlocking() {
        const std::lock_guard lock(_mutex);
        if (++_blocked == _all) {
            // When the system has no thread to give, events wait for one of those that there are.
            RunGuarded([this] { _add(); });
        }
    }

    void EndBlocking() {
        const std::lock_guard lock(_mutex);
        --_blocked;
    }

private:
    void _add() {
        // The thread is detached and still uses this object while it leaves, so it holds a share
        // of it.
        std::thread([self = shared_from_this()] {
            do {
                RunGuarded([&] { self->Context.run_one(); });
            } while (!self->_tryLeave());
        }).detach();
        // Counted only once the thread exists, so that a failed start leaves the count right.
        // Callers hold _mutex, which keeps the new thread out of _tryLeave until then.
        ++_all;
    }

    bool _tryLeave() {
        const std::lock_guard lock(_mutex);
        // With four residents blocked, a fifth thread is added. While three are still blocked, 5 -
        // 3 = 2 and it stays; once none is, 5 exceeds 4 and the next thread to finish a handler
        // leaves.
        if (_all - _blocked <= RESIDENT_THREADS && !Context.stopped()) {
            return false;
        }
        --_all;
        _hasLeft.notify_all();
        return true;
    }

    // Without it, the context would stop as soon as no work was pending, and the threads would
    // leave.
    asio::executor_work_guard<Executor> _keepRunning{Context.get_executor()};
    std::mutex _mutex;
    std::condition_variable _hasLeft;
    int _all = 0;
    int _blocked = 0;
};

EventLoop::EventLoop() : _threads(std::make_shared<Threads>()) {
    _threads->Start();
}

EventLoop::~EventLoop() {
    _threads->Stop();
}

void EventLoop::Post(Handler handler) {
    asio::post(_threads->Context, std::move(handler));
}

void EventLoop::PostAfter(std::chrono::milliseconds delay, Handler handler) {
    // The handler holds the timer, because destroying the timer would cancel the wait.
    const auto timer = std::make_shared<asio::steady_timer>(_threads->Context, delay);
    timer->async_wait(UnlessDropped([timer, handler = std::move(handler)] { handler(); }));
}

void EventLoop::RunBlocking(FunctionRef<void()> work) {
    _threads->BeginBlocking();
    RunGuarded(work);
    _threads->EndBlocking();
}

struct EventLoop::Stream::Watch : asio::posix::basic_stream_descriptor<Executor> {
    using basic_stream_descriptor::basic_stream_descriptor;
};

EventLoop::Stream::Stream(EventLoop& loop, FileDescriptor descriptor)
    : _descriptor(std::move(descriptor)),
      _watch(std::make_unique<Watch>(loop._threads->Context.get_executor(), _descriptor.Get())) {}

EventLoop::Stream::~Stream() {
    // The watch closes it.
    _descriptor.Release();
}

// The buffer must stay valid until the handler has run or been dropped.
void EventLoop::Stream::Read(std::span<char> buffer, std::function<void(std::size_t)> handler) {
    _watch->async_read_some(asio::buffer(buffer.data(), buffer.size()),
                            [handler = std::move(handler)](const boost::system::error_code& error, std::size_t count) {
                                if (error != asio::error::operation_aborted) {
                                    handler(count);
                                }
                            });
}

void EventLoop::Stream::WhenReadable(Handler handler) {
    _watch->async_wait(Watch::wait_read, UnlessDropped(std::move(handler)));
}

void EventLoop::Stream::WhenWritable(Handler handler) {
    _watch->async_wait(Watch::wait_write, UnlessDropped(std::move(handler)));
}

} // namespace Orvex::Host
