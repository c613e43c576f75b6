#include "host/StandIns/Diagnostics.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "host/Environment.h"

#include <boost/stacktrace/stacktrace.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace Orvex::Host {
namespace {

/// One write, so that what threads and processes say at once does not mix. There is nobody to tell if it fails.
void WriteWhole(int descriptor, std::string_view text) {
    [[maybe_unused]] const auto written = ::write(descriptor, text.data(), text.size());
}

void Complain(std::string_view text) {
    WriteWhole(STDERR_FILENO, Format("aurisyn: {}\n", text));
}

struct TraceEvent {
    DateTimeOffset Time;
    std::string_view Channel;
    std::string_view Provider;
    std::string_view Event;
    std::map<std::string, std::string_view> Fields;

    static constexpr auto FIELDS = std::tuple{
        Field{"time", &TraceEvent::Time},         Field{"channel", &TraceEvent::Channel},
        Field{"provider", &TraceEvent::Provider}, Field{"event", &TraceEvent::Event},
        Field{"fields", &TraceEvent::Fields},
    };
};

FileDescriptor OpenTrace() {
    try {
        const auto path = EnvironmentVariable("AURISYN_TRACE");
        return path ? OpenFile(*path, O_WRONLY | O_APPEND | O_CREAT, 0600) : FileDescriptor();
    } catch (const Exception& failure) {
        Complain(Format("AURISYN_TRACE: {}", failure.what()));
        return FileDescriptor();
    }
}

class LoggingChannel final : public Platform::ILoggingChannel {
public:
    LoggingChannel(std::string_view name, std::string_view providerId, std::shared_ptr<Platform::IClock> clock)
        : _name(name), _providerId(providerId), _clock(std::move(clock)) {}

    bool IsEnabled() const override { return static_cast<bool>(_trace); }

    void LogEvent(std::string_view eventName, std::string_view fieldName, std::string_view fieldValue) override {
        if (IsEnabled()) {
            const TraceEvent event{
                {_clock->Now()}, _name, _providerId, eventName, {{std::string(fieldName), fieldValue}}};
            WriteWhole(_trace.Get(), SerializeJson(event) + "\n");
        }
    }

private:
    std::string _name;
    std::string _providerId;
    std::shared_ptr<Platform::IClock> _clock;
    FileDescriptor _trace = OpenTrace();
};

class Diagnostics final : public Platform::IDiagnostics {
public:
    explicit Diagnostics(std::shared_ptr<Platform::IClock> clock) : _clock(std::move(clock)) {}

    std::unique_ptr<Platform::ILoggingChannel> CreateLoggingChannel(std::string_view name,
                                                                    std::string_view providerId) override {
        return std::make_unique<LoggingChannel>(name, providerId, _clock);
    }

    void WriteDebugOutput(std::string_view text) override { WriteWhole(STDERR_FILENO, text); }
    void ReportStartupFailure(std::string_view text) override { Complain(text); }

    /// Each frame as a program or library and an offset, which addr2line turns into a source line.
    std::string DescribeCallStack() const override {
        std::string text;
        for (const auto& frame : boost::stacktrace::stacktrace()) {
            Dl_info module{};
            const bool isKnown = ::dladdr(frame.address(), &module) != 0;
            text += Format("\n   at {}+{:#x}", isKnown ? std::filesystem::path(module.dli_fname).filename() : "?",
                           static_cast<const char*>(frame.address()) - static_cast<const char*>(module.dli_fbase));
        }
        return std::string(Trim(text));
    }

private:
    std::shared_ptr<Platform::IClock> _clock;
};

} // namespace

std::shared_ptr<Platform::IDiagnostics> CreateDiagnostics(const HostContext& context) {
    return std::make_shared<Diagnostics>(context.Clock);
}

} // namespace Orvex::Host
