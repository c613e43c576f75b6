#pragma once

#include "Orvex.Common/Logger/CloudWatchLogsClient.h"
#include "Orvex.Common/Logger/ILogSink.h"

#include <memory>

namespace Orvex::Common::Logger {

/// Queues lines and sends them in batches from a timer, so whoever logs never waits for the network, and neither does
/// the end of the process. Lines that find the queue full are dropped, as is a batch that has used up its attempts.
class RemoteSink final : public ILogSink {
public:
    explicit RemoteSink(CloudWatchLogsClient client);

    void Write(Instant time, std::string_view line) override;

    /// Sends what is queued, and waits for that.
    void Close() override;

private:
    class Sender;

    // A batch that is on its way keeps it alive.
    std::shared_ptr<Sender> _sender;
};

} // namespace Orvex::Common::Logger
