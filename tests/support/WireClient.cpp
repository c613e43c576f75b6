/*
 * Speaks JSON over a Unix socket, one value to a line. Answers are taken in the order they arrive,
 * so those to earlier `Post` calls must be received before `Call`, which expects the next line to
 * be its own. Bytes that arrive beyond a line wait in `_received` for the next read.
 */
#include "support/WireClient.h"

#include "host/Wire/UnixSocket.h"
#include "support/Eventually.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <array>

namespace Orvex::Testing {
namespace {

Host::Deadline Watchdog() {
    return std::chrono::steady_clock::now() + WATCHDOG;
}

} // namespace

WireClient::WireClient(const std::filesystem::path& socketPath) : _socket(Host::ConnectTo(socketPath, WATCHDOG)) {
    if (!_socket) {
        throw IOException("Nobody listens on " + socketPath.string());
    }
}

std::string WireClient::Open(std::string_view service, std::string_view caller) {
    JsonValue line{{"open", service}};
    if (!caller.empty()) {
        line["caller"] = caller;
    }
    Write(line.dump() + '\n');
    return Receive().at("status").get<std::string>();
}

JsonValue WireClient::Call(const JsonValue& message) {
    const auto id = Post(message);
    auto answer = Receive();
    // A missing key reads as null here and so counts as a mismatch, which puts the whole answer
    // into the error.
    if (answer["id"] != id || answer["status"] != "Success") {
        throw InvalidOperationException("Unexpected answer " + answer.dump());
    }
    return answer.at("message");
}

int WireClient::Post(const JsonValue& message) {
    // The id rises before it is used, so the first request has id 1.
    Write(JsonValue{{"id", ++_lastId}, {"message", message}}.dump() + '\n');
    return _lastId;
}

JsonValue WireClient::Receive() {
    const auto line = ReadLine();
    return JsonValue::parse(Require(line, "The next line"));
}

bool WireClient::Write(std::string_view bytes) {
    return Host::SendAll(_socket, bytes, Watchdog());
}

std::optional<std::string> WireClient::ReadLine() {
    // One deadline covers the whole line, so a peer that sends it in small pieces cannot prolong
    // the wait.
    const auto deadline = Watchdog();
    std::array<char, 16384> buffer;
    while (_received.find('\n') == std::string::npos) {
        const auto bytes = Host::ReceiveSome(_socket, buffer, deadline);
        if (!bytes) {
            throw IOException("No line came");
        }
        // An empty piece means the other end has closed. Text still without a line feed is then
        // not returned.
        if (bytes->empty()) {
            return std::nullopt;
        }
        _received += *bytes;
    }
    auto line = _received.substr(0, _received.find('\n'));
    // The extra character is the line feed: "ab\ncd" gives "ab" and keeps "cd".
    _received.erase(0, line.size() + 1);
    return line;
}

void WireClient::HalfClose() {
    ::shutdown(_socket.Get(), SHUT_WR);
}

} // namespace Orvex::Testing
