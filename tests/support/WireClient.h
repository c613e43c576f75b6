#pragma once

#include "base/Files.h"
#include "base/JsonValue.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Orvex::Testing {

inline constexpr std::string_view OEM_FAMILY = "OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha";
inline constexpr std::string_view OEM_SERVICE = "com.OrvexLaboratories.AurisynO";
inline constexpr std::string_view RETAIL_FAMILY = "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha";
inline constexpr std::string_view RETAIL_SERVICE = "com.OrvexLaboratories.Aurisyn.";

/// One end of a connection, which speaks the wire form without the host's code for it. A wait that the watchdog ends
/// raises.
class WireClient {
public:
    explicit WireClient(const std::filesystem::path& socketPath);
    explicit WireClient(FileDescriptor socket) : _socket(std::move(socket)) {}

    /// Answers the status.
    std::string Open(std::string_view service = OEM_SERVICE, std::string_view caller = {});

    /// Sends a message and answers the response's message; raises unless the status is Success.
    JsonValue Call(const JsonValue& message);

    /// Sends a message without waiting, and answers its id.
    int Post(const JsonValue& message);

    /// The next line, parsed.
    JsonValue Receive();

    /// The bytes as they are. False when the other end is gone.
    bool Write(std::string_view bytes);

    /// Without its line feed; absent once the other end has closed.
    std::optional<std::string> ReadLine();

    /// Ends the sending direction only.
    void HalfClose();

    const FileDescriptor& Socket() const { return _socket; }

private:
    FileDescriptor _socket;
    std::string _received;
    int _lastId = 0;
};

} // namespace Orvex::Testing
