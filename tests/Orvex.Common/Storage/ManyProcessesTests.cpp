/*
 * Checks that several processes can share one settings file and one log, and that killing a writer
 * leaves whole settings and a usable semaphore. Child forks the test process, runs a function in
 * the copy, and then waits for it or kills it. What a copy holds in memory is lost with it, so the
 * parent judges by the files left in the cache folder.
 */
#include "Orvex.Common/CommonStartupConfiguration.h"
#include "Orvex.Common/Logger/CommonStructuredLogger.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/LocalFileStorage.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/UnhandledFailure.h"
#include "support/MachineFixture.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

namespace Orvex::Common::Storage {
namespace {

namespace fs = std::filesystem;

constexpr auto COMMON = StorageType::Common;

/// A copy of this process that runs one function. It is killed, at the latest, when the object goes.
class Child {
public:
    explicit Child(FunctionRef<void()> work) : _id(::fork()) {
        if (_id < 0) {
            throw IOException("Could not start a process");
        }
        // The copy must not return into the test, so this branch ends in _Exit, which also skips
        // exit handlers and static destructors inherited from the parent. It sets its own alarm
        // because a pending one is not inherited across fork.
        if (_id == 0) {
            ::alarm(static_cast<unsigned>(Testing::WATCHDOG.count()));
            bool isDone = false;
            RunGuarded([&] {
                work();
                isDone = true;
            });
            std::_Exit(isDone ? 0 : 1);
        }
    }

    // Zero in the moved-from object keeps its destructor from killing the process when a vector of
    // children grows.
    Child(Child&& other) noexcept : _id(std::exchange(other._id, 0)) {}

    ~Child() {
        if (_id > 0) {
            ::kill(_id, SIGKILL);
            Succeeds();
        }
    }

    // Call it once: it gives up the id, so the destructor cannot signal a number that may be in
    // use again. Status 0 means exit code 0 and no signal; -1 stays if waiting fails.
    bool Succeeds() {
        int status = -1;
        ::waitpid(std::exchange(_id, 0), &status, 0);
        return status == 0;
    }

private:
    pid_t _id;
};

class ManyProcessesTest : public Testing::MachineFixture {
protected:
    void SetUp() override { Boot(); }

    std::vector<fs::path> FilesNamed(std::string_view prefix) const {
        std::vector<fs::path> files;
        std::copy_if(fs::directory_iterator(LocalCache()), {}, std::back_inserter(files),
                     [&](const fs::path& file) { return file.filename().string().starts_with(prefix); });
        return files;
    }
};

TEST_F(ManyProcessesTest, StoringAndLoggingAtOnceLosesNoKeyAndTearsNoLine) {
    constexpr int PROCESSES = 4;
    constexpr int THREADS = 2;
    constexpr int KEYS_EACH = 15;
    constexpr int LINES_A_KEY = 10;
    const std::string filler(5000, 'x');

    const auto write = [&](ILocalAppStorage& storage, int writer) {
        // Writers get separate ranges of 15 keys: writer 7, thread 1 of process 3, stores 105 to
        // 119. All 120 keys must be there at the end, so a lost update shows.
        for (int key = writer * KEYS_EACH; key < (writer + 1) * KEYS_EACH; ++key) {
            storage.StoreSetting(COMMON, Format("Key{}", key), key);
            for (int line = 0; line < LINES_A_KEY; ++line) {
                Log::Warning("{}.{} {}", key, line, filler);
            }
        }
    };
    std::vector<Child> children;
    for (int process = 0; process < PROCESSES; ++process) {
        children.emplace_back([&] {
            Log::Initialize(std::make_shared<Logger::CommonStructuredLogger>(CommonStartupConfiguration::Load()), {});
            LocalFileStorage storage;
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < THREADS; ++thread) {
                threads.emplace_back([&, thread] { write(storage, process * THREADS + thread); });
            }
        });
    }
    for (auto& child : children) {
        ASSERT_TRUE(child.Succeeds());
    }

    EXPECT_EQ(LocalFileStorage().GetEntriesByKeys<int>(COMMON, "^Key").size(), PROCESSES * THREADS * KEYS_EACH);
    const auto log = ReadFile(FilesNamed("appservice_").at(0));
    std::set<std::string_view> lines;
    for (const auto line : Split(log, "\n", EmptyPieces::Drop)) {
        if (!line.ends_with("]::Initialization of settings.json is needed")) {
            // A torn or mixed line would lack its beginning or the full filler, or exceed the
            // filler by 99 characters or more.
            ASSERT_TRUE(line.starts_with("[2030/") && line.ends_with(" " + filler) && line.size() < filler.size() + 99);
            lines.insert(line);
        }
    }
    EXPECT_EQ(lines.size(), PROCESSES * THREADS * KEYS_EACH * LINES_A_KEY);
}

TEST_F(ManyProcessesTest, AKillAtAnyMomentLeavesWholeSettingsAndAFreeSemaphore) {
    constexpr int KILLS = 40;
    const auto path = LocalCache() / "settings.json";
    const std::string ballast(20'000, 'x');
    ReplaceFile(path, Format(R"({{"Common": {{"Count": 0, "Ballast": "{}"}}}})", ballast));
    // Reads without the semaphore while the writer runs, so half-written content would fail in the
    // parser or show the wrong ballast.
    const auto countInFile = [&] {
        const auto section = ParseJson(ReadFile(path)).at("Common");
        EXPECT_TRUE(section.at("Ballast") == ballast);
        return section.at("Count").get<int>();
    };

    for (int kill = 0, count = 0; kill < KILLS; ++kill) {
        {
            const Child writer([] {
                for (LocalFileStorage storage;;) {
                    storage.StoreSetting(COMMON, "Count", storage.GetSetting<int>(COMMON, "Count") + 1);
                }
            });
            // Progress past the last count also shows that the previous kill left the semaphore
            // usable.
            ASSERT_TRUE(Testing::Eventually([&] { return countInFile() > count; }));
            // Every other kill is aimed at the short time in which the new content is being written.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kill % 2 * 200);
            // Even kills have a deadline of now and hardly wait; odd ones spin for up to 200 ms
            // until a file whose name begins with a dot appears.
            while (FilesNamed(".").empty() && std::chrono::steady_clock::now() < deadline) {
            }
        }
        ASSERT_GT(countInFile(), count);
        count = countInFile();
    }

    EXPECT_TRUE(LocalFileStorage().StoreSetting(COMMON, "Count", 0));
    EXPECT_EQ(Logged("settingsFile.json exists"), 1);
    // An empty prefix matches every name, so temporary files left by the kills must be gone by
    // now.
    EXPECT_THAT(FilesNamed(""), testing::ElementsAre(path));
}

} // namespace
} // namespace Orvex::Common::Storage
