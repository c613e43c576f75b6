#pragma once

#include "Orvex.Common/Logger/LogLevel.h"
#include "base/CallSite.h"
#include "base/Interface.h"

#include <exception>
#include <string_view>

namespace Orvex::Common::Logger {

struct LogEntry {
    LogLevel Level;
    CallSite Site;
    /// With the short task id in front, when one is known.
    std::string_view Text;
    const std::exception* Failure = nullptr;
    // Both are empty unless the call asked for them.
    std::string_view Json;
    std::string_view Stack;
};

/// The structured log. Any thread may write to it, and writing never fails.
class ICommonLogger : public Interface {
public:
    /// The lowest level that any sink takes. It never changes.
    virtual LogLevel MinimumLevel() const = 0;

    virtual void Write(const LogEntry& entry) = 0;
};

} // namespace Orvex::Common::Logger
