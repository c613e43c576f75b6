#include "host/Wire/ClientConnection.h"

#include "base/Text.h"

#include <sys/socket.h>

#include <array>

namespace Orvex::Host {
namespace {

using Platform::AppServiceConnectionStatus;
using Platform::AppServiceResponse;
using Platform::AppServiceResponseStatus;
using Clock = std::chrono::steady_clock;

} // namespace

AppServiceConnectionStatus ClientConnection::Open(const Wire::Open& open, std::chrono::seconds patience) {
    const auto deadline = Clock::now() + patience;
    const auto line = _write(Wire::OpenLine(open), deadline) ? _readLine(deadline) : std::nullopt;
    return line ? Wire::ReadOpenAnswer(*line) : AppServiceConnectionStatus::AppUnavailable;
}

AppServiceResponse ClientConnection::Send(const Platform::ValueSet& message, std::chrono::seconds patience) {
    const auto deadline = Clock::now() + patience;
    std::unique_lock lock(_mutex);
    const auto id = std::to_string(++_lastId);
    const auto line = Wire::RequestLine(id, message);
    if (line.size() - 1 > Wire::MAX_LINE_LENGTH) {
        return {AppServiceResponseStatus::MessageSizeTooLarge};
    }
    auto& response = _awaited[id];
    lock.unlock();
    const bool isSent = _write(line, deadline);
    lock.lock();

    const auto isAnsweredOrMyTurn = [&] { return response || !_isReading; };
    while (isSent && Clock::now() < deadline && _hasRead.wait_until(lock, deadline, isAnsweredOrMyTurn) && !response) {
        _readForAll(lock, deadline);
    }
    return std::move(_awaited.extract(id).mapped()).value_or(AppServiceResponse{AppServiceResponseStatus::Failure});
}

void ClientConnection::Close(std::chrono::seconds patience) {
    ::shutdown(_socket.Get(), SHUT_WR);
    _readLine(Clock::now() + patience);
}

bool ClientConnection::_write(std::string_view line, Deadline deadline) {
    const std::lock_guard lock(_writing);
    const bool isSent = SendAll(_socket, line, deadline);
    if (!isSent) {
        // Whatever followed half a line would make no sense to the peer.
        ::shutdown(_socket.Get(), SHUT_WR);
    }
    return isSent;
}

std::optional<std::string> ClientConnection::_readLine(Deadline deadline) {
    std::array<char, 8192> buffer;
    while (!_lines.HasLine() && !_lines.IsTooLong()) {
        const auto bytes = ReceiveSome(_socket, buffer, deadline);
        if (!bytes) {
            return std::nullopt;
        }
        if (bytes->empty()) {
            _lines.Finish();
            break;
        }
        _lines.Append(*bytes);
    }
    if (_lines.IsTooLong()) {
        ::shutdown(_socket.Get(), SHUT_RDWR);
        _lines.Clear();
    }
    return _lines.TakeLine();
}

void ClientConnection::_readForAll(std::unique_lock<std::mutex>& lock, Deadline deadline) {
    _isReading = true;
    lock.unlock();
    const auto line = _readLine(deadline);
    auto answer = Wire::ReadAnswer(line.value_or(""));
    lock.lock();
    _isReading = false;
    _hasRead.notify_all();

    const auto number = ParseDigits<std::uint64_t>(answer.Id);
    const bool isLate = number && *number <= _lastId;
    const bool isSilence = !line && Clock::now() >= deadline;
    if (const auto awaited = _awaited.find(answer.Id); awaited != _awaited.end()) {
        awaited->second = std::move(answer.Response);
    } else if (!isLate && !isSilence) {
        // The peer is gone, or nobody can tell whom it meant.
        for (auto& [id, response] : _awaited) {
            if (!response) {
                response = {AppServiceResponseStatus::Failure};
            }
        }
    }
}

} // namespace Orvex::Host
