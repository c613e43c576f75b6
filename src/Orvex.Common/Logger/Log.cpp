#include "Orvex.Common/Logger/Log.h"

#include "Orvex.Common/Logger/ICommonLogger.h"
#include "Orvex.Common/Logger/IEtwLogger.h"
#include "base/UnhandledFailure.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"

#include <algorithm>
#include <mutex>

namespace Orvex::Common::Logger {
namespace {

struct Destinations {
    std::shared_ptr<ICommonLogger> CommonLogger;
    std::shared_ptr<IEtwLogger> EtwLogger;
    std::optional<CallerInfo> DefaultCaller;
};

std::mutex destinationsMutex;
std::shared_ptr<const Destinations> destinations;

std::shared_ptr<const Destinations> CurrentDestinations() {
    const std::lock_guard lock(destinationsMutex);
    return destinations;
}

LogLevel MinimumLevelOf(const auto& logger) {
    return logger ? logger->MinimumLevel() : LogLevel::None;
}

/// Put together by hand: every line that is written comes here, and a format string would be parsed each time.
std::string WithTaskId(std::string_view text, const LogContext& context, const std::optional<CallerInfo>& fallback) {
    const auto* caller = context.Caller || !fallback ? context.Caller : &*fallback;
    const auto taskId = caller ? caller->ShortTaskId() : std::string_view();
    if (taskId.empty()) {
        return std::string(text);
    }
    constexpr std::string_view SEPARATOR = ":: ";
    std::string line;
    line.reserve(taskId.size() + SEPARATOR.size() + text.size());
    line.append(taskId).append(SEPARATOR).append(text);
    return line;
}

} // namespace

void Log::Initialize(std::shared_ptr<ICommonLogger> commonLogger, std::shared_ptr<IEtwLogger> etwLogger,
                     std::optional<CallerInfo> callerInfo) {
    const auto minimumLevel = std::min(MinimumLevelOf(commonLogger), MinimumLevelOf(etwLogger));
    auto replacement = std::make_shared<const Destinations>(
        Destinations{std::move(commonLogger), std::move(etwLogger), std::move(callerInfo)});
    const std::lock_guard lock(destinationsMutex);
    destinations.swap(replacement);
    _minimumLevel = minimumLevel;
    SetUnhandledFailureHandler(
        [](const std::exception& failure) { Error(failure, "Unhandled failure: {}", failure.what()); });
}

void Log::Write(LogLevel level, const LogContext& context, CallSite site, std::string_view text,
                std::string_view json) {
    const auto to = IsEnabled(level) ? CurrentDestinations() : nullptr;
    if (!to) {
        return;
    }
    site = context.Site.value_or(site);
    const auto line = WithTaskId(text, context, to->DefaultCaller);
    if (level >= MinimumLevelOf(to->CommonLogger)) {
        const auto stack = context.WantsStack ? Platform::Current().Diagnostics->DescribeCallStack() : "";
        to->CommonLogger->Write({level, site, line, context.Failure, json, stack});
    }
    if (level >= MinimumLevelOf(to->EtwLogger)) {
        to->EtwLogger->Log(level, site.MemberName(), line);
    }
}

void Log::Assert(bool condition, std::string_view text, const LogContext& context, CallSite site) {
    if (!condition) {
        Write(LogLevel::Fatal, context, site, text);
    }
}

std::string Log::_serialize(FunctionRef<std::string(JsonStyle)> write) {
    constexpr JsonStyle STYLE{.EnumsAsNames = true, .OmitDefaults = true, .Layout = JsonLayout::Indented};
    try {
        return write(CurrentDestinations() ? STYLE : JsonStyle{});
    } catch (const std::exception& failure) {
        Debug(CallSite().As("Serialize"), "{}", failure.what());
        return failure.what();
    }
}

} // namespace Orvex::Common::Logger
