#include "Orvex.Common/Logger/EtwLogger.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/IdentityHelper.h"
#include "base/Exception.h"

namespace Orvex::Common::Logger {
namespace {

constexpr std::string_view PROVIDER = "Orvex";

} // namespace

EtwLogger::EtwLogger(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                     std::shared_ptr<ICommonStartupConfiguration> startupConfig) {
    const auto config = startupConfig->EtwLoggerConfiguration().value_or(EtwLoggerConfiguration{});
    const auto level = Require(config.EtwLogLevel, "EtwLogLevel");
    const bool isOem = systemInfoHelper->IsAurisynOem();
    _appName =
        IdentityHelper::OrvexProductsIdentity.At(isOem ? OrvexProduct::AurisynOEM : OrvexProduct::Aurisyn).PackageName;
    _etwLogger = Platform::Current().Diagnostics->CreateLoggingChannel(
        PROVIDER, isOem ? Definitions::ETW_HEADLESS_APP_GUID : Definitions::ETW_AURISYN_GUID);
    _logLevel = _etwLogger->IsEnabled() ? level : LogLevel::None;
}

void EtwLogger::Log(LogLevel logLevel, std::string_view caller, std::string_view message) {
    if (logLevel >= _logLevel) {
        _etwLogger->LogEvent(_appName, caller, message);
    }
}

} // namespace Orvex::Common::Logger
