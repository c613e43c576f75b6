/*
 * Holds the settings of the console, file and remote sinks, with a default for each. Built without
 * changes, it leaves the console and remote sinks off and logs to a file from `Information` up,
 * with a new file each day and at most 31 kept. `FIELDS` ties the members to their names as text.
 */
#pragma once

#include "Orvex.Common/Logger/LogLevel.h"
#include "Orvex.Common/Logger/RollingInterval.h"
#include "base/Field.h"
#include "platform/Package.h"
#include "platform/Platform.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::Common::Logger {

/// The sinks of the structured log. It holds secrets, so it is never logged.
struct StructuredLoggerConfiguration {
    std::optional<std::string> RemoteTargetRegion = "us-west-2";
    // This initializer runs whenever an instance is built with defaults, so the platform must be
    // set up before that. An instance keeps the value that it read then.
    std::optional<std::string> RemoteAccessKey =
        Platform::Current().DeploymentSettings->Get(Platform::DeploymentSetting::RemoteAccessKey);
    std::optional<std::string> RemoteSecretAccessKey =
        Platform::Current().DeploymentSettings->Get(Platform::DeploymentSetting::RemoteSecretAccessKey);
    std::optional<std::string> RemoteStreamNamePrefix = "aurisyn-v3";
    std::optional<RollingInterval> FileRollingInterval = RollingInterval::Day;
    /// Absent for no limit.
    std::optional<std::int32_t> FileRetainedFilesLimit = 31;
    std::optional<LogLevel> ConsoleLogLevel = LogLevel::None;
    std::optional<LogLevel> FileLogLevel = LogLevel::Information;
    std::optional<LogLevel> RemoteLogLevel = LogLevel::None;

    // Compares all members, the two keys included, so a changed key makes two configurations
    // differ.
    bool operator==(const StructuredLoggerConfiguration&) const = default;

    // The list is kept by hand: a new member takes part in `==` by itself but needs its own entry
    // here.
    static constexpr auto FIELDS = std::tuple{
        Field{"RemoteTargetRegion", &StructuredLoggerConfiguration::RemoteTargetRegion},
        Field{"RemoteAccessKey", &StructuredLoggerConfiguration::RemoteAccessKey},
        Field{"RemoteSecretAccessKey", &StructuredLoggerConfiguration::RemoteSecretAccessKey},
        Field{"RemoteStreamNamePrefix", &StructuredLoggerConfiguration::RemoteStreamNamePrefix},
        Field{"FileRollingInterval", &StructuredLoggerConfiguration::FileRollingInterval},
        Field{"FileRetainedFilesLimit", &StructuredLoggerConfiguration::FileRetainedFilesLimit},
        Field{"ConsoleLogLevel", &StructuredLoggerConfiguration::ConsoleLogLevel},
        Field{"FileLogLevel", &StructuredLoggerConfiguration::FileLogLevel},
        Field{"RemoteLogLevel", &StructuredLoggerConfiguration::RemoteLogLevel},
    };
};

} // namespace Orvex::Common::Logger
