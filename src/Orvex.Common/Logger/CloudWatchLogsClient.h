#pragma once

#include "base/Field.h"
#include "platform/Http.h"

#include <cstdint>
#include <span>
#include <string>

namespace Orvex::Common::Logger {

struct InputLogEvent {
    /// Milliseconds since 1970.
    std::int64_t Timestamp = 0;
    std::string Message;

    static constexpr auto FIELDS = std::tuple{
        Field{"timestamp", &InputLogEvent::Timestamp},
        Field{"message", &InputLogEvent::Message},
    };
};

/// One log stream of Amazon CloudWatch Logs, over the service's JSON protocol. It serves one thread at a time.
class CloudWatchLogsClient {
public:
    // The service's limits. It counts a fixed overhead for each event.
    static constexpr std::size_t EVENT_OVERHEAD_BYTES = 26;
    static constexpr std::size_t MAX_MESSAGE_BYTES = std::size_t{256} * 1024 - EVENT_OVERHEAD_BYTES;
    static constexpr std::size_t MAX_BATCH_BYTES = std::size_t{1024} * 1024;

    CloudWatchLogsClient(std::string region, std::string accessKey, std::string secretAccessKey,
                         std::string logGroupName, std::string logStreamName);

    /// One attempt, which creates the group and the stream first unless they are known to be there. The events must be
    /// in order of time. Never fails: it answers whether the service took them.
    bool TryPut(std::span<const InputLogEvent> events);

private:
    enum class Outcome { Done, AlreadyExists, NotFound, Failed };
    struct Arguments;

    Outcome _call(std::string_view action, const Arguments& arguments) const;
    bool _create(std::string_view action, const Arguments& arguments) const;

    Platform::AwsSigning _signing;
    std::string _url;
    std::string _logGroupName;
    std::string _logStreamName;
    bool _hasStream = false;
};

} // namespace Orvex::Common::Logger
