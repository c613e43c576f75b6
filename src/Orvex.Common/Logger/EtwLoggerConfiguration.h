#pragma once

#include "Orvex.Common/Logger/LogLevel.h"
#include "base/Field.h"

#include <optional>

namespace Orvex::Common::Logger {

struct EtwLoggerConfiguration {
    std::optional<LogLevel> EtwLogLevel = LogLevel::Information;

    bool operator==(const EtwLoggerConfiguration&) const = default;

    static constexpr auto FIELDS = std::tuple{Field{"EtwLogLevel", &EtwLoggerConfiguration::EtwLogLevel}};
};

} // namespace Orvex::Common::Logger
