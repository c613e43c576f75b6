#include "host/Server/Connection.h"

#include "host/Wire/UnixSocket.h"

#include <sys/socket.h>

namespace Orvex::Host {
namespace {

using Platform::AppServiceConnectionStatus;
using Platform::AppServiceResponseStatus;
using Platform::BackgroundTaskCancellationReason;

// Past either, nothing more is read until there is room again.
constexpr std::size_t MAX_REQUESTS_IN_FLIGHT = 64;
constexpr std::size_t MAX_UNSENT_BYTES = std::size_t{1024} * 1024;

/// How long a connection that the host wants to end waits for its client to read or to hang up.
constexpr std::chrono::seconds PATIENCE{1};

} // namespace

Connection::Connection(EventLoop& loop, FileDescriptor socket, ServiceOpener openService)
    : _loop(loop), _openService(std::move(openService)), _socket(loop, std::move(socket)) {}

void Connection::Stop() {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
    // What has arrived stays readable.
    ::shutdown(_socket.Descriptor().Get(), SHUT_RD);
    _limitPatience();
}

void Connection::_receive() {
    const std::lock_guard lock(_mutex);
    _socket.Read(_chunk,
                 [self = shared_from_this()](std::size_t count) { self->_onReceived({self->_chunk.data(), count}); });
}

void Connection::_onReceived(std::string_view bytes) {
    _hasSeenEnd = bytes.empty();
    if (_isDiscarding) {
        if (!_hasSeenEnd) {
            _receive();
        }
        return;
    }
    _hasSeenEnd ? _lines.Finish() : _lines.Append(bytes);
    _takeLines();
}

void Connection::_takeLines() {
    for (bool isReader = true; isReader && !_pauseIfFull();) {
        if (_lines.IsTooLong()) {
            _refuse(Wire::StatusLine(Wire::NO_ID, AppServiceResponseStatus::MessageSizeTooLarge));
            return;
        }
        if (!_lines.HasLine()) {
            if (_hasSeenEnd) {
                _endInput();
            } else {
                _receive();
            }
            return;
        }
        auto line = Wire::ReadClientLine(*_lines.TakeLine());
        isReader = std::visit([this](auto& content) { return _take(content); }, line);
    }
}

bool Connection::_pauseIfFull() {
    const std::lock_guard lock(_mutex);
    _isPaused = _isFull();
    return _isPaused;
}

// Each `_take` says whether this thread is still the reader.

bool Connection::_take(const Wire::Open& open) {
    if (_session) {
        return _take(Wire::BadLine{Wire::RequestId(Wire::NO_ID), "The connection is open already"});
    }
    // Nothing is read meanwhile, which holds the requests back until the activation has subscribed.
    _loop.RunBlocking([&] { _session = _openService(open); });
    if (!_session) {
        _refuse(Wire::OpenAnswerLine(AppServiceConnectionStatus::AppServiceUnavailable));
        return false;
    }
    _send(Wire::OpenAnswerLine(AppServiceConnectionStatus::Success));
    return true;
}

bool Connection::_take(Wire::Request& request) {
    if (!_session) {
        return _take(Wire::BadLine{request.Id, "The connection is not open: send 'open' first"});
    }
    const auto self = shared_from_this();
    {
        const std::lock_guard lock(_mutex);
        ++_requestsInFlight;
    }
    Platform::Deferral inFlight([self] {
        const std::lock_guard lock(self->_mutex);
        --self->_requestsInFlight;
        self->_advance();
    });
    auto respond = [this, id = std::move(request.Id)](const Platform::ValueSet* response) {
        return _send(response ? Wire::AnswerLine(id, *response)
                              : Wire::StatusLine(id, AppServiceResponseStatus::Failure));
    };

    if (_lines.HasLine() || _hasSeenEnd) {
        _loop.Post([self] { self->_takeLines(); });
    } else {
        _receive();
    }
    _loop.RunBlocking([&] { _session->Deliver(std::move(request.Message), std::move(respond), std::move(inFlight)); });
    return false;
}

bool Connection::_take(const Wire::BadLine& line) {
    _send(Wire::FailureLine(line));
    return true;
}

void Connection::_refuse(std::string_view lastLine) {
    _send(lastLine);
    _lines.Clear();
    // A client that is still writing would otherwise fail on that, and never read why.
    _isDiscarding = true;
    if (!_hasSeenEnd) {
        _receive();
    }
    _endInput();
    const std::lock_guard lock(_mutex);
    _limitPatience();
}

void Connection::_endInput() {
    const std::lock_guard lock(_mutex);
    _phase = Phase::Draining;
    _advance();
}

bool Connection::_send(std::string_view line) {
    const std::lock_guard lock(_mutex);
    if (!_isClientGone) {
        const bool isWaitingForRoom = !_unsent.empty();
        _unsent += line;
        if (!isWaitingForRoom) {
            _flush();
        }
    }
    return !_isClientGone;
}

void Connection::_cancel() {
    std::unique_lock lock(_mutex);
    const auto reason =
        _isStopping ? BackgroundTaskCancellationReason::Terminating : BackgroundTaskCancellationReason::Abort;
    lock.unlock();
    if (_session) {
        _loop.RunBlocking([&] { _session->Cancel(reason); });
    }
    lock.lock();
    _phase = Phase::Canceled;
    _advance();
}

bool Connection::_isFull() const {
    return _requestsInFlight >= MAX_REQUESTS_IN_FLIGHT || _unsent.size() >= MAX_UNSENT_BYTES;
}

void Connection::_flush() {
    const auto sent = SendSome(_socket.Descriptor(), _unsent);
    _isClientGone = !sent;
    _unsent.erase(0, sent.value_or(_unsent.size()));
    if (_unsent.empty()) {
        _unsent.shrink_to_fit();
        return;
    }
    _socket.WhenWritable([self = shared_from_this()] {
        const std::lock_guard lock(self->_mutex);
        self->_flush();
        self->_advance();
    });
}

void Connection::_limitPatience() {
    _loop.PostAfter(PATIENCE, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            const std::lock_guard lock(self->_mutex);
            if (self->_phase == Phase::Canceled || !self->_unsent.empty()) {
                ::shutdown(self->_socket.Descriptor().Get(), SHUT_RDWR);
            } else {
                self->_limitPatience();
            }
        }
    });
}

void Connection::_advance() {
    if (_isPaused && !_isFull()) {
        _isPaused = false;
        _loop.Post([self = shared_from_this()] { self->_takeLines(); });
    }
    if (_phase == Phase::Draining && _requestsInFlight == 0) {
        _phase = Phase::Canceling;
        _loop.Post([self = shared_from_this()] { self->_cancel(); });
    }
    if (_phase == Phase::Canceled && _unsent.empty()) {
        ::shutdown(_socket.Descriptor().Get(), SHUT_WR);
    }
}

} // namespace Orvex::Host
