#include "host/StandIns/StateFile.h"
#include "host/StandIns/SystemClock.h"
#include "support/MachineFixture.h"

#include <thread>

namespace Orvex::Host {
namespace {

using namespace std::chrono_literals;
using StandIns = Testing::MachineFixture;

TEST_F(StandIns, StateIsSharedAndNoUpdateIsLost) {
    InstallPlatform();
    StateFile<int> reader(Context().Home, "a name/with a slash");
    EXPECT_EQ(*reader.Read(), 0);
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([&] {
                StateFile<int> counter(Context().Home, "a name/with a slash");
                for (int step = 0; step < 50; ++step) {
                    counter.Update([](int& count) { ++count; });
                }
            });
        }
    }
    EXPECT_EQ(*reader.Read(), 200);
    EXPECT_FALSE(reader.Update([](int& count) { count = 200; }));
}

TEST_F(StandIns, ATimerFiresOnlyForItsLastStart) {
    InstallPlatform();
    const auto clock = CreateSystemClock(Context().Workers);
    std::atomic<int> restarted = 0;
    std::atomic<int> dropped = 0;
    const auto timer = clock->CreateTimer([&] { ++restarted; });
    clock->CreateTimer([&] { ++dropped; })->Start(1h);
    timer->Start(1h);
    timer->Start(1ms);
    EXPECT_TRUE(Testing::Eventually([&] { return restarted == 1; }));
    EXPECT_EQ(dropped, 0);
}

} // namespace
} // namespace Orvex::Host
