#pragma once

#include "host/Activation/AppServiceSession.h"
#include "host/Server/EventLoop.h"
#include "host/Wire/LineBuffer.h"
#include "host/Wire/WireForm.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>

namespace Orvex::Host {

/// Starts the activation that a client asks for; null when there is none. May block.
using ServiceOpener = std::function<std::unique_ptr<AppServiceSession>(const Wire::Open&)>;

/// The serving end of one client's connection. It lives for as long as it waits for its socket or has work under way.
///
/// However the input ends, the requests that came before the end are run and answered. Then the activation is
/// cancelled, and only then does the client see the connection close.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(EventLoop& loop, FileDescriptor socket, ServiceOpener openService);

    void Start() { _receive(); }

    /// Ends the input after what the client has sent so far.
    void Stop();

private:
    enum class Phase { Serving, Draining, Canceling, Canceled };

    // One thread at a time is the reader; it hands that role on through `_receive` or by posting `_takeLines`.
    void _receive();
    void _onReceived(std::string_view bytes);
    void _takeLines();
    bool _pauseIfFull();
    bool _take(const Wire::Open& open);
    bool _take(Wire::Request& request);
    bool _take(const Wire::BadLine& line);
    void _refuse(std::string_view lastLine);
    void _endInput();

    bool _send(std::string_view line);
    void _cancel();

    // With the mutex held.
    bool _isFull() const;
    void _flush();
    void _limitPatience();
    void _advance();

    EventLoop& _loop;
    const ServiceOpener _openService;

    // The reader's.
    std::array<char, 8192> _chunk;
    LineBuffer _lines;
    bool _hasSeenEnd = false;
    bool _isDiscarding = false;
    std::unique_ptr<AppServiceSession> _session;

    std::mutex _mutex;
    EventLoop::Stream _socket;
    Phase _phase = Phase::Serving;
    std::size_t _requestsInFlight = 0;
    std::string _unsent;
    bool _isPaused = false;
    bool _isClientGone = false;
    bool _isStopping = false;
};

} // namespace Orvex::Host
