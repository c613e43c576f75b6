/*
 * Exercises the log sink that puts each line into a file named after the line's period. A test
 * fills a temporary folder of its own, writes lines at fixed instants through one or more sinks,
 * and then compares the names and contents left on disk. The time zone is pinned before each test,
 * because file names follow local time while the instants are in UTC.
 */
#include "Orvex.Common/Logger/RollingFileSink.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace Orvex::Common::Logger {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::UnorderedElementsAre;

/// The last second of 2030-03-04, local time.
constexpr Instant EVENING = sys_days(2030y / 3 / 4) + 21h + 59min + 59s;

class RollingFileSinkTest : public testing::Test {
protected:
    // POSIX offsets count westwards, so EET-2 lies two hours ahead of UTC. EVENING, 21:59:59 UTC,
    // is therefore 23:59:59 local, and one second later the local day changes.
    void SetUp() override {
        ::setenv("TZ", "EET-2", 1);
        ::tzset();
    }

    fs::path PathOf(std::string_view name) const { return _folder.Path() / name; }

    RollingFileSink Sink(RollingInterval interval = RollingInterval::Day, std::optional<int> limit = {}) const {
        return {PathOf("app_.log"), interval, limit};
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder.Path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

private:
    Testing::TemporaryFolder _folder;
};

TEST_F(RollingFileSinkTest, NamesTheFileAfterItsPeriod) {
    using enum RollingInterval;
    for (const auto interval : {Infinite, Year, Month, Day, Hour, Minute}) {
        // All six files survive a limit of 1, so a sink counts only files whose names have the
        // form of its own interval.
        Sink(interval, 1).Write(EVENING, "x");
    }
    EXPECT_THAT(Names(), UnorderedElementsAre("app_.log", "app_2030.log", "app_203003.log", "app_20300304.log",
                                              "app_2030030423.log", "app_203003042359.log"));
}

TEST_F(RollingFileSinkTest, RollsAtLocalMidnightAndKeepsTheNewestFiles) {
    for (const auto* name : {"app_20291231.log", "app_20300303.log", "app_20300303_001.log", "app_notes123.log",
                             "app_20200101.log.gz", "app_20200101_x.log", "other_20200101.log"}) {
        ReplaceFile(PathOf(name), "", {.Durable = false});
    }
    // Five files in all carry a valid day name. With a limit of 3, app_20291231.log and
    // app_20300303.log go, while app_20300303_001.log stays because a higher sequence number
    // counts as newer.
    auto sink = Sink(RollingInterval::Day, 3);
    sink.Write(EVENING + 999ms, "before");
    sink.Write(EVENING + 1s, "after");

    EXPECT_EQ(ReadFile(PathOf("app_20300304.log")), "before");
    EXPECT_EQ(ReadFile(PathOf("app_20300305.log")), "after");
    EXPECT_THAT(Names(),
                UnorderedElementsAre("app_20300303_001.log", "app_20300304.log", "app_20300305.log", "app_notes123.log",
                                     "app_20200101.log.gz", "app_20200101_x.log", "other_20200101.log"));
}

TEST_F(RollingFileSinkTest, ALateLineDoesNotRemoveTheNewPeriodsFile) {
    Sink(RollingInterval::Day, 1).Write(EVENING + 1s, "early");
    Sink(RollingInterval::Day, 1).Write(EVENING, "late");
    EXPECT_EQ(ReadFile(PathOf("app_20300305.log")), "early");
}

TEST_F(RollingFileSinkTest, GetsPastAFileThatIsUnusableOrRemoved) {
    // A directory cannot be opened as a log file, so the sink has to move on to the _001 name.
    fs::create_directory(PathOf("app_20300304.log"));
    auto sink = Sink();
    sink.Write(EVENING - 1s, "one");
    EXPECT_EQ(ReadFile(PathOf("app_20300304_001.log")), "one");

    fs::remove(PathOf("app_20300304_001.log"));
    sink.Write(EVENING, "two");
    EXPECT_EQ(ReadFile(PathOf("app_20300304_001.log")), "two");
}

TEST_F(RollingFileSinkTest, WritersThatShareAFileStopAtItsLimitUntilTheNextPeriod) {
    const auto path = PathOf("app_20300304.log");
    ReplaceFile(path, "", {.Durable = false});
    // Ten bytes of room take two lines of four. The third would pass the limit, so it is dropped
    // and two bytes stay unused. Each sink wrote only one of the two lines, so it must go by the
    // file's real size and not by its own count.
    fs::resize_file(path, 1'073'741'824 - 10);
    auto one = Sink();
    auto other = Sink();
    for (auto* sink : {&one, &other, &one, &other}) {
        sink->Write(EVENING, "four");
    }
    one.Write(EVENING + 1s, "next");

    EXPECT_EQ(fs::file_size(path), 1'073'741'824 - 2);
    EXPECT_THAT(Names(), UnorderedElementsAre("app_20300304.log", "app_20300305.log"));
}

} // namespace
} // namespace Orvex::Common::Logger
