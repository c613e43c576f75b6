/*
 * Listens on a Unix socket and answers lines as a script decides, with one thread for each
 * connection. A line is recorded under the mutex before the script sees it, so a test that has
 * received an answer also finds the message that caused it.
 */
#include "support/ScriptedPeer.h"

#include "base/UnhandledFailure.h"
#include "host/Wire/UnixSocket.h"

#include <fcntl.h>
#include <sys/socket.h>

namespace Orvex::Testing {
namespace {

// Answers a line that has an "open" key itself, so the wrapped script sees only the lines after
// it.
ScriptedPeer::Script AfterOpening(ScriptedPeer::Script script) {
    return [script = std::move(script)](const JsonValue& line) {
        return line.contains("open") ? R"({"status":"Success"})" : script(line);
    };
}

} // namespace

ScriptedPeer::Script ScriptedPeer::Answering(std::function<JsonValue(const JsonValue&)> respond) {
    return AfterOpening([respond = std::move(respond)](const JsonValue& line) {
        return JsonValue{{"id", line.at("id")}, {"status", "Success"}, {"message", respond(line.at("message"))}}.dump();
    });
}

ScriptedPeer::Script ScriptedPeer::Always(JsonValue response) {
    return Answering([response = std::move(response)](const JsonValue&) { return response; });
}

ScriptedPeer::Script ScriptedPeer::Saying(std::string line) {
    return AfterOpening([line = std::move(line)](const JsonValue&) { return line; });
}

ScriptedPeer::Script ScriptedPeer::Silent() {
    return AfterOpening([](const JsonValue&) { return std::nullopt; });
}

ScriptedPeer::ScriptedPeer(std::filesystem::path socketPath, Script script)
    : _socketPath(std::move(socketPath)),
      _script(std::move(script)),
      _listener(Host::ListenOn(_socketPath)),
      _accepting([this] { _accept(); }) {}

ScriptedPeer::~ScriptedPeer() {
    std::error_code ignored;
    // The path goes first, so that no new client can find the socket while the peer shuts down.
    std::filesystem::remove(_socketPath, ignored);
    ::shutdown(_listener.Get(), SHUT_RDWR);
    // After this join no thread adds connections, so the list can be read without a lock. Shutting
    // each socket ends the reads that block the serving threads. `_serving` is declared after
    // `_connections`, so its threads are joined before the connections they use are destroyed.
    _accepting.join();
    for (const auto& connection : _connections) {
        ::shutdown(connection.Socket().Get(), SHUT_RDWR);
    }
}

std::vector<JsonValue> ScriptedPeer::Openings() const {
    const std::lock_guard lock(_mutex);
    return _openings;
}

std::vector<JsonValue> ScriptedPeer::Messages() const {
    const std::lock_guard lock(_mutex);
    return _messages;
}

// Clearing the status flags makes the listener block; otherwise `accept4` would fail at once with
// no client waiting and end the loop. The destructor's shutdown makes it fail on purpose.
void ScriptedPeer::_accept() {
    ::fcntl(_listener.Get(), F_SETFL, 0);
    while (FileDescriptor socket{::accept4(_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC)}) {
        // A list keeps its elements in place, so the reference held by the thread survives later
        // connections.
        _serving.emplace_back([this, &connection = _connections.emplace_back(std::move(socket))] {
            RunGuarded([&] { _serve(connection); });
        });
    }
}

void ScriptedPeer::_serve(WireClient& connection) {
    while (const auto text = connection.ReadLine()) {
        const auto line = JsonValue::parse(*text);
        {
            const std::lock_guard lock(_mutex);
            line.contains("open") ? _openings.push_back(line) : _messages.push_back(line.at("message"));
        }
        // The script runs without the mutex and may run on several connections at once, so state
        // it shares needs its own guard.
        if (const auto answer = _script(line)) {
            connection.Write(*answer + '\n');
        }
    }
    connection.HalfClose();
}

} // namespace Orvex::Testing
