#pragma once

#include "base/Interface.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvex::Platform {

/// A provider's channel into the system event trace. Any thread may write to it.
class ILoggingChannel : public Interface {
public:
    /// Whether anybody is listening.
    virtual bool IsEnabled() const = 0;

    /// Writes one event with one text field. Never fails.
    virtual void LogEvent(std::string_view eventName, std::string_view fieldName, std::string_view fieldValue) = 0;
};

class IDiagnostics : public Interface {
public:
    virtual std::unique_ptr<ILoggingChannel> CreateLoggingChannel(std::string_view name,
                                                                  std::string_view providerId) = 0;

    virtual void WriteDebugOutput(std::string_view text) = 0;

    /// Tells whoever runs the process of a failure that the log cannot take, because it is not up yet.
    virtual void ReportStartupFailure(std::string_view text) = 0;

    /// The calling thread's stack, one frame a line.
    virtual std::string DescribeCallStack() const = 0;
};

} // namespace Orvex::Platform
