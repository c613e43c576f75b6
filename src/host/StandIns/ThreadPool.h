#pragma once

#include "base/WorkCounter.h"
#include "base/WorkerPool.h"
#include "platform/Threading.h"

namespace Orvex::Host {

class ThreadPool final : public Platform::IThreadPool {
public:
    void Run(std::function<void()> work) override {
        _workers.Post([ticket = _awaitedWork.Begin(), work = std::move(work)] { work(); });
    }

    void RunInBackground(std::function<void()> work) override { _workers.Post(std::move(work)); }

    /// Waits for all that was started with `Run`, and for what that starts in turn.
    void WaitUntilIdle() { _awaitedWork.WaitUntilIdle(); }

private:
    WorkCounter _awaitedWork;
    WorkerPool _workers;
};

} // namespace Orvex::Host
