#pragma once

#include "Orvex.Common/Logger/LogLevel.h"
#include "base/Interface.h"

#include <string_view>

namespace Orvex::Common::Logger {

/// The system event trace. Any thread may write to it, and writing never fails.
class IEtwLogger : public Interface {
public:
    /// The lowest level that is written; `None` when nobody is listening. It never changes.
    virtual LogLevel MinimumLevel() const = 0;

    virtual void Log(LogLevel logLevel, std::string_view caller, std::string_view message) = 0;
};

} // namespace Orvex::Common::Logger
