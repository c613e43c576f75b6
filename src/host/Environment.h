#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Orvex::Host {

/// Absent when it is not set, or empty.
inline std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace Orvex::Host
