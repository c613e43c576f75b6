#pragma once

#include "base/FunctionRef.h"
#include "base/Json.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Orvex::Host {
class AppServiceSession;
}

namespace Orvex::Fuzz {

/// Each program defines it. A failure that leaves it is a finding.
void Feed(std::string_view input);

/// Ends the program with a finding unless the rule holds.
void Check(bool holds, std::string_view rule);

/// Whether the work got through. It may refuse its input with one of the system's own failures; one of a library,
/// even as a cause, is a finding.
bool Accepts(FunctionRef<void()> work);

/// What is written must read back as the same value.
template <class T>
void CheckRoundTrip(const T& value, JsonStyle style = {}, JsonReading reading = {}) {
    Check(DeserializeJson<T>(SerializeJson(value, style), reading) == value, "A value survives its JSON");
}

/// An activation of the app service. The first starts the module, in a temporary home on the example gaming PC.
std::unique_ptr<Host::AppServiceSession> OpenService(std::string caller = {});

/// Waits for what requests have left running.
void Settle();

std::filesystem::path LocalCache();

/// The input up to the first separator, and after it.
std::pair<std::string_view, std::string_view> CutAt(char separator, std::string_view input);

} // namespace Orvex::Fuzz
