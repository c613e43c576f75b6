#pragma once

#include "Orvex.Common/Logger/LogContext.h"
#include "Orvex.Common/Logger/LogLevel.h"
#include "base/FunctionRef.h"
#include "base/Json.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace Orvex::Common::Logger {

class ICommonLogger;
class IEtwLogger;

/// The logging facade. Arguments appear as `Format` shows them, and only when a sink takes the line:
///
///     Log::Debug("Opening RPC endpoint");
///     Log::Information(_callerInfo, "Request received: {}", command);
///     Log::Error({failure, _callerInfo}, "Exception thrown");
///
/// Lines that are written before `Initialize` are lost.
class Log {
public:
    /// A later call replaces all three. Lines without a caller of their own carry this one's short task id.
    static void Initialize(std::shared_ptr<ICommonLogger> commonLogger, std::shared_ptr<IEtwLogger> etwLogger,
                           std::optional<CallerInfo> callerInfo = std::nullopt);

    static bool IsEnabled(LogLevel level) { return level >= _minimumLevel.load(std::memory_order_relaxed); }

    /// Writes a text that is complete.
    static void Write(LogLevel level, const LogContext& context, CallSite site, std::string_view text,
                      std::string_view json = {});

    struct Writer {
        LogLevel Level;

        template <class... Args>
        void operator()(const LogContext& context, LogText<Args...> text, const Args&... args) const {
            if (IsEnabled(Level)) {
                Write(Level, context, text.Site, Format<Args...>(text.String, args...));
            }
        }

        template <class... Args>
        void operator()(LogText<Args...> text, const Args&... args) const {
            (*this)(LogContext(), text, args...);
        }
    };

    static constexpr Writer Verbose{LogLevel::Verbose};
    static constexpr Writer Debug{LogLevel::Debug};
    static constexpr Writer Information{LogLevel::Information};
    static constexpr Writer Warning{LogLevel::Warning};
    static constexpr Writer Error{LogLevel::Error};
    static constexpr Writer Fatal{LogLevel::Fatal};

    /// A verbose line with a label, and the value as `Serialize` writes it.
    template <class T>
    static void VerboseJson(std::string_view label, const T& value, const LogContext& context = {},
                            CallSite site = {}) {
        if (IsEnabled(LogLevel::Verbose)) {
            Write(LogLevel::Verbose, context, site, label, Serialize(value));
        }
    }

    /// A fatal line, unless the condition holds.
    static void Assert(bool condition, std::string_view text, const LogContext& context = {}, CallSite site = {});

    /// Indented JSON without absent and default members; the failure's message when that cannot be written.
    template <class T>
    static std::string Serialize(const T& value) {
        return _serialize([&](JsonStyle style) { return SerializeJson(value, style); });
    }

private:
    static std::string _serialize(FunctionRef<std::string(JsonStyle)> write);

    static inline std::atomic<LogLevel> _minimumLevel = LogLevel::None;
};

} // namespace Orvex::Common::Logger

namespace Orvex {
using Common::Logger::Log;
using Common::Logger::LogLevel;
} // namespace Orvex
