#pragma once

#include "Orvex.Common/ICommonStartupConfiguration.h"
#include "Orvex.Common/Logger/ICommonLogger.h"

#include <memory>

namespace spdlog {
class logger;
}

namespace Orvex::Common::Logger {

/// Formats each line once, and hands it to those of the configured sinks that take its level.
class CommonStructuredLogger final : public ICommonLogger {
public:
    /// Raises `InvalidOperationException` when a setting that a sink needs is absent.
    explicit CommonStructuredLogger(std::shared_ptr<ICommonStartupConfiguration> startupConfig);

    LogLevel MinimumLevel() const override { return _minimumLevel; }
    void Write(const LogEntry& entry) override;

    /// Flushes and closes the sinks; later lines go nowhere.
    void GracefullyFinish();

private:
    void _write(std::string_view caller, const LogEntry& entry);

    std::shared_ptr<spdlog::logger> _structuredLogger;
    LogLevel _minimumLevel = LogLevel::None;
};

} // namespace Orvex::Common::Logger
