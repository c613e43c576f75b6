/*
 * Takes finished log lines, queues them in memory and puts them to CloudWatch Logs in batches.
 * `Write` stamps and shortens a line and hands it to the shared `Sender`, which starts a timer for
 * the first line queued. The timer or `Close` then runs the same send loop, which takes batches
 * until it has found the queue empty. One mutex guards the queue and another the sending, so a
 * line can be queued while a batch is on the network.
 */
#include "Orvex.Common/Logger/RemoteSink.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace Orvex::Common::Logger {
namespace {

using namespace std::chrono;

constexpr std::size_t QUEUE_SIZE_LIMIT = 10000;
constexpr std::size_t BATCH_SIZE_LIMIT = 100;
constexpr auto PERIOD = 10s;
constexpr int ATTEMPTS = 5;
constexpr auto FIRST_PAUSE = 100ms;

} // namespace

class RemoteSink::Sender : public std::enable_shared_from_this<Sender> {
public:
    explicit Sender(CloudWatchLogsClient client) : _client(std::move(client)) {}

    void Enqueue(InputLogEvent event) {
        const std::lock_guard lock(_queueMutex);
        if (_queue.size() < QUEUE_SIZE_LIMIT) {
            _queue.push_back(std::move(event));
        }
        // The timer runs only while something is queued, so an idle process is never woken.
        if (!_timer) {
            // The sender owns the timer, so the callback holds it weakly; a strong pointer would
            // be a cycle that keeps both alive.
            _timer = Platform::Current().Clock->CreateTimer([weakSelf = weak_from_this()] {
                if (const auto self = weakSelf.lock()) {
                    self->SendQueued();
                }
            });
            _timer->Start(PERIOD);
        }
    }

    void SendQueued() {
        // Taken before `_queueMutex` and held through the pauses, so a timer and `Close` send one
        // after the other.
        const std::lock_guard lock(_sendMutex);
        for (bool isLast = false; !isLast;) {
            auto batch = _takeBatch(isLast);
            // Threads may have queued their lines in another order than they stamped them.
            std::ranges::stable_sort(batch, {}, &InputLogEvent::Timestamp);
            // With five attempts, the pauses after failures are 100, 200, 400 and 800 ms; the
            // fifth failure ends the loop without a pause.
            for (int attempt = 1; !batch.empty() && !_client.TryPut(batch) && attempt < ATTEMPTS; ++attempt) {
                Platform::Current().Clock->Delay(FIRST_PAUSE * (1 << (attempt - 1)));
            }
        }
    }

private:
    std::vector<InputLogEvent> _takeBatch(bool& isLast) {
        const std::lock_guard lock(_queueMutex);
        std::vector<InputLogEvent> batch;
        for (std::size_t bytes = 0; !_queue.empty() && batch.size() < BATCH_SIZE_LIMIT; _queue.pop_front()) {
            bytes += _queue.front().Message.size() + CloudWatchLogsClient::EVENT_OVERHEAD_BYTES;
            if (bytes > CloudWatchLogsClient::MAX_BATCH_BYTES) {
                // Leaving here skips `pop_front`, so the event that did not fit opens the next
                // batch.
                break;
            }
            batch.push_back(std::move(_queue.front()));
        }
        isLast = _queue.empty();
        if (isLast) {
            // Done under the lock that `Enqueue` takes, so a line queued after this finds no timer
            // and starts one.
            _timer.reset();
        }
        return batch;
    }

    std::mutex _sendMutex;
    CloudWatchLogsClient _client;

    std::mutex _queueMutex;
    std::deque<InputLogEvent> _queue;
    std::unique_ptr<Platform::ITimer> _timer;
};

RemoteSink::RemoteSink(CloudWatchLogsClient client) : _sender(std::make_shared<Sender>(std::move(client))) {}

void RemoteSink::Write(Instant time, std::string_view line) {
    // Room for the replacement of a character that is cut in two.
    constexpr std::size_t LONGEST_LINE = CloudWatchLogsClient::MAX_MESSAGE_BYTES - 3;
    _sender->Enqueue({floor<milliseconds>(time).time_since_epoch().count(), std::string(line.substr(0, LONGEST_LINE))});
}

void RemoteSink::Close() {
    _sender->SendQueued();
}

} // namespace Orvex::Common::Logger
