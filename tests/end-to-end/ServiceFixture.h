#pragma once

#include "base/Bytes.h"
#include "support/MachineFixture.h"
#include "support/ProgramFixture.h"

#include <nlohmann/json.hpp>

namespace Orvex::Testing {

inline constexpr auto HEADPHONES = "{A0D10001-5E7A-4C1B-9F30-6F7276657801}";
inline constexpr auto HOME_THEATER = "{A0D10002-5E7A-4C1B-9F30-6F7276657802}";
inline constexpr auto SPEAKERS = "{A0D10003-5E7A-4C1B-9F30-6F7276657803}";
inline constexpr auto SONIC = "{A0D10004-5E7A-4C1B-9F30-6F7276657804}";

inline JsonValue SetProfile(std::string_view profileJson) {
    return {{"Command", "SetProfile"}, {"ProfileParameters", profileJson}};
}

inline JsonValue SetCodec(std::string_view deviceId, std::string_view codec) {
    return {{"Command", "SetCodec"}, {"DeviceID", deviceId}, {"MediaCodecName", codec}, {"Token", "tests"}};
}

inline JsonValue GetRuntimeParameters(std::string_view deviceId, std::string_view codec) {
    return {{"Command", "GetRuntimeParameters"}, {"DeviceID", deviceId}, {"MediaCodecName", codec}};
}

/// JSON inside a message's text.
inline JsonValue Embedded(const JsonValue& text) {
    return JsonValue::parse(text.get<std::string>());
}

inline JsonValue CurrentProfile(WireClient& client) {
    return Embedded(client.Call({{"Command", "GetProfile"}}).at("ProfileParameters"));
}

/// Compares with JSON that is written out, the order of the members included.
MATCHER_P(IsJson, text, text) {
    *result_listener << arg.dump();
    return arg == JsonValue::parse(text);
}

inline auto IsOk() {
    return IsJson(R"({"Status":"OK"})");
}

MATCHER_P(IsErrorWith, piece, std::string("is an error response with: ") + piece) {
    *result_listener << arg.dump();
    return arg.size() == 2 && arg.value("Status", "") == "ERROR" &&
           arg.value("ERROR", "").find(piece) != std::string::npos;
}

/// The app service, seen from outside its process.
class ServiceFixture : public ProgramFixture {
protected:
    /// Serves one of the example machines, after an edit.
    WireClient Start(std::string_view example, FunctionRef<void(JsonValue&)> edit = [](JsonValue&) {}) {
        Describe(ExampleMachine(example));
        EditMachine(edit);
        LogDebugLines();
        Server = &Serve();
        return Connect();
    }

    /// An endpoint's entry in the machine's status.
    JsonValue Endpoint(std::string_view id) const {
        const auto status = Status();
        for (const auto& endpoint : status.at("endpoints")) {
            if (endpoint.at("id") == id) {
                return endpoint;
            }
        }
        return nullptr;
    }

    /// Also waits for the work that follows the response. No other request may be under way.
    JsonValue CallAndSettle(WireClient& client, const JsonValue& message) const {
        auto response = client.Call(message);
        EXPECT_TRUE(Eventually([&] { return Logged("Processing complete") == Logged("Request received: "); }));
        return response;
    }

    Process* Server = nullptr;
};

} // namespace Orvex::Testing
