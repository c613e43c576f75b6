#include "Orvex.Common/Logger/CommonStructuredLogger.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/DebugOutputSink.h"
#include "Orvex.Common/Logger/RemoteSink.h"
#include "Orvex.Common/Logger/RollingFileSink.h"
#include "Orvex.Common/Utilities/TextUtilities.h"
#include "platform/Clock.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <algorithm>
#include <array>

namespace Orvex::Common::Logger {
namespace {

using namespace std::chrono;

constexpr std::string_view AWS_LOG_GROUP_NAME = "appservice-v3";
constexpr std::string_view AURISYN_LOG_FILE_NAME = "Aurisyn_.log";
constexpr std::string_view APP_SERVICE_LOG_FILE_NAME = "appservice_.log";
constexpr std::array<std::string_view, 6> LEVEL_NAMES{"VRB", "DBG", "INF", "WRN", "ERR", "FTL"};

std::unique_ptr<ILogSink> CreateDebugOutputSink(const StructuredLoggerConfiguration& /*config*/) {
    return std::make_unique<DebugOutputSink>();
}

std::unique_ptr<ILogSink> CreateFileSink(const StructuredLoggerConfiguration& config) {
    const bool isAppService = DependencyManager::Instance().Creator().ProcessType() == ProcessType::AppService;
    const auto fileName = isAppService ? APP_SERVICE_LOG_FILE_NAME : AURISYN_LOG_FILE_NAME;
    return std::make_unique<RollingFileSink>(Platform::Current().ApplicationData->LocalCacheFolder() / fileName,
                                             Require(config.FileRollingInterval, "FileRollingInterval"),
                                             config.FileRetainedFilesLimit);
}

/// Null without credentials: then nothing touches the network.
std::unique_ptr<ILogSink> CreateRemoteSink(const StructuredLoggerConfiguration& config) {
    if (config.RemoteAccessKey.value_or("").empty() || config.RemoteSecretAccessKey.value_or("").empty()) {
        return nullptr;
    }
    return std::make_unique<RemoteSink>(
        CloudWatchLogsClient(Require(config.RemoteTargetRegion, "RemoteTargetRegion"), *config.RemoteAccessKey,
                             *config.RemoteSecretAccessKey, std::string(AWS_LOG_GROUP_NAME),
                             Require(config.RemoteStreamNamePrefix, "RemoteStreamNamePrefix")));
}

struct SinkKind {
    std::string_view LevelName;
    std::optional<LogLevel> StructuredLoggerConfiguration::* Level;
    std::unique_ptr<ILogSink> (*Create)(const StructuredLoggerConfiguration&);
};

constexpr std::array SINK_KINDS{
    SinkKind{"ConsoleLogLevel", &StructuredLoggerConfiguration::ConsoleLogLevel, CreateDebugOutputSink},
    SinkKind{"FileLogLevel", &StructuredLoggerConfiguration::FileLogLevel, CreateFileSink},
    SinkKind{"RemoteLogLevel", &StructuredLoggerConfiguration::RemoteLogLevel, CreateRemoteSink},
};

spdlog::level::level_enum LibraryLevel(LogLevel level) {
    static_assert(static_cast<int>(LogLevel::Verbose) == spdlog::level::trace &&
                  static_cast<int>(LogLevel::None) == spdlog::level::off);
    return static_cast<spdlog::level::level_enum>(level);
}

/// One of our sinks as the library sees it. Lines arrive formatted, so it has no use for a formatter.
class LibrarySink final : public spdlog::sinks::sink {
public:
    LibrarySink(std::unique_ptr<ILogSink> target, LogLevel lowest) : _target(std::move(target)) {
        set_level(LibraryLevel(lowest));
    }

    void log(const spdlog::details::log_msg& message) override {
        _target->Write(floor<Ticks>(message.time), {message.payload.data(), message.payload.size()});
    }

    /// Only ever asked for at the end.
    void flush() override { _target->Close(); }

    void set_pattern(const std::string& /*pattern*/) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter> /*formatter*/) override {}

private:
    std::unique_ptr<ILogSink> _target;
};

using Line = fmt::basic_memory_buffer<char, 1024>;

void Append(Line& line, const auto&... pieces) {
    (line.append(std::string_view(pieces)), ...);
}

/// "yyyy/MM/dd HH:mm:ss.fff" in local time, which a thread works out once a second.
void AppendTimestamp(Line& line, Instant time) {
    thread_local sys_seconds knownSecond = sys_seconds::min();
    thread_local std::array<char, 19> known{};
    if (const auto second = floor<seconds>(time); second != knownSecond) {
        auto text = DateTimeOffset::Local(second).ToSortableString();
        std::ranges::replace(text, '-', '/');
        std::ranges::replace(text, 'T', ' ');
        text.copy(known.data(), known.size());
        knownSecond = second;
    }
    // The leading 1 keeps the zeros of a small fraction.
    const fmt::format_int fraction(1000 + floor<milliseconds>(time - knownSecond).count());
    Append(line, std::string_view(known.data(), known.size()), ".", std::string_view(fraction.data() + 1, 3));
}

void AppendLine(Line& line, Instant time, std::string_view caller, const LogEntry& entry) {
    Append(line, "[");
    AppendTimestamp(line, time);
    Append(line, "][", LEVEL_NAMES.at(static_cast<std::size_t>(entry.Level)), "][", caller, "]::", entry.Text);
    if (!entry.Json.empty()) {
        Append(line, " ", entry.Json);
    }
    if (!entry.Stack.empty()) {
        Append(line, "\n[stack] ", entry.Stack);
    }
    Append(line, "\n");
    if (entry.Failure) {
        Append(line, FullTextOf(*entry.Failure), "\n");
    }
}

} // namespace

CommonStructuredLogger::CommonStructuredLogger(std::shared_ptr<ICommonStartupConfiguration> startupConfig)
    : _structuredLogger(std::make_shared<spdlog::logger>("")) {
    const auto config = startupConfig->StructuredLoggerConfiguration().value_or(StructuredLoggerConfiguration{});
    for (const auto& kind : SINK_KINDS) {
        const auto level = std::max(Require(config.*kind.Level, kind.LevelName), LogLevel::Verbose);
        if (auto sink = level < LogLevel::None ? kind.Create(config) : nullptr) {
            _structuredLogger->sinks().push_back(std::make_shared<LibrarySink>(std::move(sink), level));
            _minimumLevel = std::min(_minimumLevel, level);
        }
    }
    _structuredLogger->set_level(LibraryLevel(_minimumLevel));
    // There is nobody to tell that the log has failed.
    _structuredLogger->set_error_handler([](const std::string& /*message*/) {});
    _write("CommonStructuredLogger._init", {.Level = LogLevel::Debug, .Site = {}, .Text = "Logger initialized"});
}

void CommonStructuredLogger::Write(const LogEntry& entry) {
    _write(Utilities::TextUtilities::ProcessCaller(entry.Site.FilePath(), entry.Site.MemberName()), entry);
}

void CommonStructuredLogger::GracefullyFinish() {
    _structuredLogger->set_level(spdlog::level::off);
    _structuredLogger->flush();
}

void CommonStructuredLogger::_write(std::string_view caller, const LogEntry& entry) {
    const auto level = LibraryLevel(entry.Level);
    if (entry.Level >= LogLevel::None || !_structuredLogger->should_log(level)) {
        return;
    }
    const auto now = Platform::Current().Clock->Now();
    Line line;
    AppendLine(line, now, caller, entry);
    _structuredLogger->log(now, {}, level, {line.data(), line.size()});
}

} // namespace Orvex::Common::Logger
