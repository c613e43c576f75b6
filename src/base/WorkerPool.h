#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Orvex {

/// Threads for work that may block. Work never queues behind other work: when no worker is free, the pool grows. A few
/// workers stay, asleep without a timer; the others end as they run out of work.
class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Work that is under way goes on; nothing waits for it.
    ~WorkerPool();

    /// A failure of the work goes to the unhandled-failure handler.
    void Post(std::function<void()> work);

private:
    struct Shared {
        std::mutex Mutex;
        std::condition_variable HasWork;
        std::deque<std::function<void()>> Queue;
        std::size_t FreeWorkers = 0;
        bool IsClosed = false;
    };

    static void _work(Shared& shared);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace Orvex
