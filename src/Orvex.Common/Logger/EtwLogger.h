#pragma once

#include "Orvex.Common/ICommonStartupConfiguration.h"
#include "Orvex.Common/Logger/IEtwLogger.h"
#include "platform/Diagnostics.h"

#include <memory>
#include <string>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Logger {

/// Writes each line as one event of the edition's provider, named after the product.
class EtwLogger final : public IEtwLogger {
public:
    /// Raises `InvalidOperationException` when the level is absent.
    EtwLogger(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
              std::shared_ptr<ICommonStartupConfiguration> startupConfig);

    LogLevel MinimumLevel() const override { return _logLevel; }
    void Log(LogLevel logLevel, std::string_view caller, std::string_view message) override;

private:
    std::unique_ptr<Platform::ILoggingChannel> _etwLogger;
    std::string _appName;
    LogLevel _logLevel;
};

} // namespace Orvex::Common::Logger
