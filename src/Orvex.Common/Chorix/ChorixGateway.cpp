#include "Orvex.Common/Chorix/ChorixGateway.h"

#include "Orvex.Common/Chorix/VanticEvents.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "base/Json.h"
#include "base/UnhandledFailure.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Orvex::Common::Chorix {
namespace {

using Level = QexUtilities::NoiseSuppressionLevel;

constexpr std::string_view SUCCESS_KEY = "success";
constexpr std::string_view MESSAGE_KEY = "Message";
constexpr std::string_view MODE_KEY = "Mode";
constexpr std::string_view TNS_KEY = "TNS";
constexpr std::string_view NS_KEY = "NS";
constexpr std::string_view AINS_KEY = "AINS";
constexpr std::string_view BYPASS_KEY = "Bypass";
constexpr std::string_view MICTYPE_KEY = "MicType";
constexpr std::string_view RESET_KEY = "Reset";
constexpr std::string_view ISDIRTY_KEY = "IsDirty";
constexpr std::string_view TUNINGXMLVERSION_KEY = "TuningXmlVersion";
constexpr std::string_view NCP_KEY = "NCP";

template <class T>
std::optional<T> MemberOf(const JsonReader& answer, std::string_view name) {
    std::optional<T> value;
    if (const auto member = answer.Member(name)) {
        ReadJson(*member, value);
    }
    return value;
}

/// The component's message, when its answer does not say that it succeeded.
std::optional<std::string> RefusalIn(const JsonReader& answer) {
    if (MemberOf<bool>(answer, SUCCESS_KEY) == true) {
        return std::nullopt;
    }
    return MemberOf<std::string>(answer, MESSAGE_KEY).value_or("");
}

} // namespace

ChorixGateway::ChorixGateway(std::shared_ptr<Platform::IOrvexVantic> client)
    : _client(std::move(client)),
      _propertyChanged(std::make_shared<Event<>>()),
      _vanticEvents(std::make_shared<Chorix::VanticEvents>()) {}

template <class T>
T ChorixGateway::_getRpcProperty(std::string_view key, T defaultValue) const {
    try {
        const auto json = ParseJson(_client->GetProperty(key));
        const JsonReader answer(json);
        if (const auto refusal = RefusalIn(answer)) {
            Log::Error("Failed to get property: {}, attached message: {}", key, *refusal);
            return defaultValue;
        }
        const auto value = MemberOf<T>(answer, key);
        Log::Debug("Property {} received from Vantic RPC, value: {}", key, Require(value, key));
        return *value;
    } catch (const std::exception& failure) {
        Track::NoLog(failure, "Failed to get property: {}", key);
        return defaultValue;
    }
}

template <class T>
void ChorixGateway::_setRpcProperty(std::string_view key, T value) {
    try {
        const std::map<std::string, T> request{{std::string(key), value}};
        const auto json = ParseJson(_client->SetProperty(SerializeJson(request, {.Layout = JsonLayout::Indented})));
        if (const auto refusal = RefusalIn(JsonReader(json))) {
            Track::Error("Failed to set property {} with value {}, attached message: {}", key, value, *refusal);
        }
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to set property {} with value {}", key, value);
        throw;
    }
}

void ChorixGateway::Open() {
    const std::lock_guard lock(_semaphore);
    if (_counter == 0) {
        _connect();
    }
    ++_counter;
}

void ChorixGateway::_connect() {
    if (const auto result = _client->OpenRPCEndpoint(); result != 0) {
        throw Exception(Format("Opening Vantic RPC endpoint unexpectedly failed with error code {}", result));
    }
    try {
        _client->RegisterCallback(_vanticEvents);
        _forwardChanges();
        _propertyChanged->Raise();
    } catch (...) {
        // Nobody counts this connection, so nobody else would close it.
        RunGuarded([&] { _client->UnregisterCallback(); });
        RunGuarded([&] { _client->CloseRPCEndpoint(); });
        throw;
    }
}

void ChorixGateway::_forwardChanges() {
    // Kept once made, so a reopened connection forwards each notification once.
    if (!_isForwarding) {
        _vanticEvents->PropertyChanged.Subscribe(
            [changed = _propertyChanged](const std::string& /*json*/) { changed->Raise(); });
        _isForwarding = true;
    }
}

void ChorixGateway::Close() {
    const std::lock_guard lock(_semaphore);
    if (_counter == 0) {
        Track::Error("Attempting to finish Vantic client connection, while none is currently started");
        return;
    }
    if (_counter == 1) {
        _client->UnregisterCallback();
        _client->CloseRPCEndpoint();
    }
    --_counter;
}

Platform::PackageVersion ChorixGateway::Version() const {
    return _client->GetVersionNumber().ToPackageVersion();
}

Platform::PackageVersion ChorixGateway::TuningXmlVersion() const {
    const auto text = _getRpcProperty(TUNINGXMLVERSION_KEY, std::string());
    return Platform::PackageVersion::TryParse(text).value_or(Platform::PackageVersion());
}

VoiceMode ChorixGateway::Mode() const {
    return _getRpcProperty(MODE_KEY, VoiceMode::Collaboration);
}

void ChorixGateway::SetMode(VoiceMode mode) {
    _setRpcProperty(MODE_KEY, mode);
}

std::string_view ChorixGateway::_typeNoiseSuppressionKey() const {
    return Version() < Definitions::VANTIC_RPC_DYNAMIC_NOISE_CUT_OFF_VERSION ? TNS_KEY : AINS_KEY;
}

bool ChorixGateway::TypeNoiseSuppressionEnabled() const {
    return _getRpcProperty(_typeNoiseSuppressionKey(), false);
}

void ChorixGateway::SetTypeNoiseSuppressionEnabled(bool enable) {
    _setRpcProperty(_typeNoiseSuppressionKey(), enable);
}

Level ChorixGateway::NoiseSuppressionLevel() const {
    if (_getRpcProperty(AINS_KEY, false)) {
        return Level::High;
    }
    return _getRpcProperty(NS_KEY, false) ? Level::Low : Level::Off;
}

void ChorixGateway::SetNoiseSuppressionLevel(Level level) {
    _setRpcProperty(AINS_KEY, level == Level::High);
    _setRpcProperty(NS_KEY, level == Level::Low || level == Level::High);
}

bool ChorixGateway::BypassEnabled() const {
    return _getRpcProperty(BYPASS_KEY, false);
}

void ChorixGateway::SetBypassEnabled(bool enable) {
    _setRpcProperty(BYPASS_KEY, enable);
}

MicType ChorixGateway::MicType() const {
    const auto text = _getRpcProperty(MICTYPE_KEY, std::string());
    if (text == "AMic") {
        return MicType::AnalogMic;
    }
    return text == "DMic" ? MicType::DigitalMic : MicType::None;
}

bool ChorixGateway::IsDirty() const {
    return _getRpcProperty(ISDIRTY_KEY, true);
}

bool ChorixGateway::NoiseCompensationEnabled() const {
    return _getRpcProperty(NCP_KEY, false);
}

void ChorixGateway::SetNoiseCompensationEnabled(bool enable) {
    _setRpcProperty(NCP_KEY, enable);
}

void ChorixGateway::Reset() {
    _setRpcProperty(RESET_KEY, true);
}

} // namespace Orvex::Common::Chorix
