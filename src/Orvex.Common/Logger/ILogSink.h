#pragma once

#include "base/DateTimeOffset.h"
#include "base/Interface.h"

#include <string_view>

namespace Orvex::Common::Logger {

/// A destination of the structured log. Any thread may write to it; its failures are swallowed by the logger.
class ILogSink : public Interface {
public:
    /// The line is complete, with its time stamp, its level and its line break. A sink must not log.
    virtual void Write(Instant time, std::string_view line) = 0;

    /// Delivers what is held back, and lets go of what is open.
    virtual void Close() = 0;
};

} // namespace Orvex::Common::Logger
