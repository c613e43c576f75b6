#pragma once

#include "Orvex.Common/Logger/EtwLoggerConfiguration.h"
#include "Orvex.Common/Logger/StructuredLoggerConfiguration.h"
#include "base/Interface.h"

#include <optional>

namespace Orvex::Common {

/// The settings that a process reads once, before its log is up. What the file gives as null is absent.
class ICommonStartupConfiguration : public Interface {
public:
    virtual const std::optional<Logger::StructuredLoggerConfiguration>& StructuredLoggerConfiguration() const = 0;
    virtual const std::optional<Logger::EtwLoggerConfiguration>& EtwLoggerConfiguration() const = 0;

    virtual std::optional<bool> PlayerDebugWindowEnabled() const = 0;
    virtual void SetPlayerDebugWindowEnabled(std::optional<bool> isEnabled) = 0;
};

} // namespace Orvex::Common
