#pragma once

#include "support/WireClient.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvex::Testing {

/// Plays another package by listening on its socket. Each connection has a thread, on which the script runs.
class ScriptedPeer {
public:
    /// Given each line that arrives, the opening one too, gives the line to send back; or nothing, to stay silent.
    using Script = std::function<std::optional<std::string>(const JsonValue& line)>;

    // Each of these lets the connection open.
    /// Answers each message with the message that `respond` makes of it.
    static Script Answering(std::function<JsonValue(const JsonValue& message)> respond);
    static Script Always(JsonValue response);
    /// Answers each message with this line, whether or not it makes sense.
    static Script Saying(std::string line);
    static Script Silent();

    ScriptedPeer(std::filesystem::path socketPath, Script script);
    ~ScriptedPeer();

    // What has arrived so far: the opening lines, and the requests' messages.
    std::vector<JsonValue> Openings() const;
    std::vector<JsonValue> Messages() const;

private:
    void _accept();
    void _serve(WireClient& connection);

    const std::filesystem::path _socketPath;
    const Script _script;
    const FileDescriptor _listener;

    mutable std::mutex _mutex;
    std::vector<JsonValue> _openings;
    std::vector<JsonValue> _messages;

    // The accepting thread's, until it has ended.
    std::list<WireClient> _connections;
    std::list<std::jthread> _serving;
    std::jthread _accepting;
};

} // namespace Orvex::Testing
