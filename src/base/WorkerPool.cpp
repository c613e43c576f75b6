#include "base/WorkerPool.h"

#include "base/UnhandledFailure.h"

#include <thread>

namespace Orvex {
namespace {

constexpr std::size_t MAX_SLEEPING_WORKERS = 4;

} // namespace

WorkerPool::~WorkerPool() {
    const std::lock_guard lock(_shared->Mutex);
    _shared->IsClosed = true;
    _shared->HasWork.notify_all();
}

void WorkerPool::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(_shared->Mutex);
        if (_shared->FreeWorkers <= _shared->Queue.size()) {
            std::thread([shared = _shared] { _work(*shared); }).detach();
            ++_shared->FreeWorkers;
        }
        _shared->Queue.push_back(std::move(work));
    }
    _shared->HasWork.notify_one();
}

void WorkerPool::_work(Shared& shared) {
    std::unique_lock lock(shared.Mutex);
    while (true) {
        shared.HasWork.wait(lock, [&] {
            return !shared.Queue.empty() || shared.IsClosed || shared.FreeWorkers > MAX_SLEEPING_WORKERS;
        });
        --shared.FreeWorkers;
        if (shared.Queue.empty()) {
            return;
        }
        auto work = std::move(shared.Queue.front());
        shared.Queue.pop_front();
        lock.unlock();
        RunGuarded(work);
        // What the work holds may post more when it is destroyed.
        work = nullptr;
        lock.lock();
        ++shared.FreeWorkers;
    }
}

} // namespace Orvex
