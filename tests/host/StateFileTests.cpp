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

TEST_F(StandIns, StateIsWholeWhereverItsWriterStopped) {
    InstallPlatform();
    const auto path = Context().Home.StateFolder() / "text.state";
    const auto read = [&] { return *StateFile<std::string>(Context().Home, "text").Read(); };
    const auto write = [&](const std::string& value) {
        StateFile<std::string>(Context().Home, "text").Update([&](std::string& text) { text = value; });
    };
    constexpr std::size_t HEADER_SIZE = 16;

    write("first");
    for (const std::size_t size : {3, 100, 100, 7, 300, 1, 40, 500}) {
        const auto before = read();
        const auto oldHeader = ReadFile(path).substr(0, HEADER_SIZE);
        const std::string after(size, static_cast<char>(before.front() + 1));
        write(after);
        const auto finished = ReadFile(path);
        ReplaceFile(path, oldHeader + finished.substr(HEADER_SIZE), {.Durable = false});
        EXPECT_EQ(read(), before);
        ReplaceFile(path, finished, {.Durable = false});
        EXPECT_EQ(read(), after);
    }

    for (const auto& damaged : {std::string("cut"), std::string(64, '\xFF'), ReadFile(path).substr(0, 20)}) {
        ReplaceFile(path, damaged, {.Durable = false});
        EXPECT_EQ(read(), "");
        write("anew");
        EXPECT_EQ(read(), "anew");
        EXPECT_LT(std::filesystem::file_size(path), 100U);
    }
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
