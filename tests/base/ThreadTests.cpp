#include "base/Event.h"
#include "base/Exception.h"
#include "base/UnhandledFailure.h"
#include "base/WorkerPool.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

#include <latch>

namespace Orvex {
namespace {

using Testing::Eventually;

TEST(Event, ARaiseCallsThoseWhoWereSubscribedWhenItBegan) {
    Event<int> event;
    std::vector<int> heard;
    EventToken second{};
    event.Subscribe([&](int /*value*/) { event.Unsubscribe(second); });
    second = event.Subscribe([&](int value) { heard.push_back(value); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

TEST(WorkerPool, WorkThatWaitsForOtherWorkIsNeverStarved) {
    static std::latch allRunning(40);
    static std::atomic<int> failures = 0;
    SetUnhandledFailureHandler([](const std::exception& /*failure*/) { ++failures; });
    WorkerPool pool;
    for (int index = 0; index < 40; ++index) {
        pool.Post([] {
            allRunning.arrive_and_wait();
            throw Exception("Nobody waits for this");
        });
    }
    EXPECT_TRUE(Eventually([] { return failures == 40; }));
}

} // namespace
} // namespace Orvex
