#pragma once

#include "host/Wire/LineBuffer.h"
#include "host/Wire/UnixSocket.h"
#include "host/Wire/WireForm.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace Orvex::Host {

/// The calling end of a connection. It has no thread of its own: one of the senders that wait reads for all of them.
class ClientConnection {
public:
    explicit ClientConnection(FileDescriptor socket) : _socket(std::move(socket)) {}

    /// Called once, before anything is sent. A peer that hangs up or stays silent is `AppUnavailable`.
    Platform::AppServiceConnectionStatus Open(const Wire::Open& open, std::chrono::seconds patience);

    /// Any thread may send. A peer that is gone, silent or makes no sense gives `Failure`.
    Platform::AppServiceResponse Send(const Platform::ValueSet& message, std::chrono::seconds patience);

    /// Sends no more, and waits until the peer has ended its activation. Nobody may be sending.
    void Close(std::chrono::seconds patience);

private:
    bool _write(std::string_view line, Deadline deadline);
    std::optional<std::string> _readLine(Deadline deadline);
    void _readForAll(std::unique_lock<std::mutex>& lock, Deadline deadline);

    const FileDescriptor _socket;
    std::mutex _writing;
    LineBuffer _lines; // Belongs to the thread that is reading.

    std::mutex _mutex;
    std::condition_variable _hasRead;
    bool _isReading = false;
    std::uint64_t _lastId = 0;
    std::map<Wire::RequestId, std::optional<Platform::AppServiceResponse>> _awaited;
};

} // namespace Orvex::Host
