#include "ServiceFixture.h"
#include "base/Format.h"
#include "faults/FaultPlan.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <csignal>
#include <random>
#include <set>

namespace Orvex::Testing {

BOOST_DESCRIBE_ENUM(Fault, None, Error, DeadDisk, FullDisk, ShortWrite)

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;
using testing::AnyOf;
using testing::IsEmpty;

/// Compares without regard to the order of members.
using Tree = nlohmann::json;

/// With a driver a profile is kept under more keys and in the driver; without one, in every property store.
enum class Machine { WithDriver, WithoutDriver };
BOOST_DESCRIBE_ENUM(Machine, WithDriver, WithoutDriver)

/// Changes the profile while something goes wrong, and holds what is left against what was promised.
class FaultFixture : public ServiceFixture {
protected:
    void Prepare(Machine machine) {
        _hasDriver = machine == Machine::WithDriver;
        EditMachine([&](JsonValue& json) {
            // Otherwise each process waits half a second for one.
            json["gamepads"] = JsonValue::parse(R"([{"vid": "0E6F", "pid": "02CC"}])");
            json["endpoints"][1]["plugged"] = true;
            if (!_hasDriver) {
                json.erase("qex");
                json["endpoints"][0].erase("qex");
            }
        });
        fs::create_directories(LocalCache());
        ReplaceFile(LocalCache() / "settings.json", R"({"Common": {"Bystander": 7, "HasSyncedProfile": "true"}})");
        ASSERT_EQ(Send(NextProfile()).ExitCode, 0);
    }

    /// Notes the settings as they are, and answers a profile that they do not hold. Its user gains cannot be derived
    /// from its processing gains, so it comes back whole only from the settings.
    std::string NextProfile() {
        const int number = ++_profiles;
        const auto type = Format("Custom{}", 1 + number % 2);
        const Tree equalizer{{"CustomGainRange", 1000.0 + number},
                             {"_juv20Gains", std::vector(20, number % 97)},
                             {"_user10Gains", std::vector(10, -1 - number % 89)}};
        _old = _new = _settings();
        _new["TestMode"] = false;
        _new["JuvProfile"] = {{"Type", type}, {"CustomEqualizerSettings", equalizer}};
        if (_hasDriver) {
            _new["UserGeqSetting_" + type] = equalizer;
        }
        return _new["JuvProfile"].dump();
    }

    Outcome Send(const std::string& profile) const {
        return Aurisyn({"send", "SetProfile", "ProfileParameters=" + profile});
    }

    /// Each key is stored by itself, so a request that was cut short may have stored some of its keys.
    void ExpectOldOrNewSettings(bool wasAnsweredOk) const {
        const auto found = _settings();
        if (wasAnsweredOk) {
            EXPECT_EQ(found, _new);
            return;
        }
        for (const auto& [key, value] : _new.items()) {
            EXPECT_THAT(found.value(key, Tree()), AnyOf(_old.value(key, Tree()), value)) << key;
        }
    }

    /// A driver's settings hold over the stored ones, and it takes them one by one: only an answer promises them all.
    void ExpectProfileServed(WireClient& client, bool wasAnsweredOk) const {
        const auto served = _essenceOf(CurrentProfile(client));
        if (wasAnsweredOk) {
            EXPECT_EQ(served, _new["JuvProfile"]);
        } else if (!_hasDriver) {
            EXPECT_THAT(served, AnyOf(_old["JuvProfile"], _new["JuvProfile"]));
        }
    }

    /// Temporary files and settings that were set aside, anywhere in the home.
    std::vector<std::string> Litter() const {
        const std::set<fs::path> known{".json", ".log", ".lock", ".state", ".semaphore", ".sock"};
        std::vector<std::string> litter;
        for (const auto& entry : fs::recursive_directory_iterator(Home)) {
            if (!entry.is_directory() && !known.contains(entry.path().extension())) {
                litter.push_back(entry.path());
            }
        }
        return litter;
    }

    static void Kill(Process& process) {
        process.Signal(SIGKILL);
        const auto outcome = process.Wait();
        EXPECT_EQ(outcome.ExitCode, 128 + SIGKILL) << outcome.Errors;
    }

    void ExpectCleanRestart() {
        EXPECT_EQ(Send(NextProfile()).ExitCode, 0);
        ExpectOldOrNewSettings(true);
        EXPECT_THAT(Litter(), IsEmpty());
    }

private:
    Tree _settings() const { return Tree::parse(ReadFile(LocalCache() / "settings.json")).at("Common"); }

    static Tree _essenceOf(const Tree& profile) {
        return {{"Type", profile.at("Type")}, {"CustomEqualizerSettings", profile.at("CustomEqualizerSettings")}};
    }

    bool _hasDriver = false;
    int _profiles = 0;
    Tree _old;
    Tree _new;
};

class FailingDiskTest : public FaultFixture, public testing::WithParamInterface<std::tuple<Machine, Fault>> {
protected:
    void SetUp() override {
        Prepare(std::get<Machine>(GetParam()));
        const auto path = Home.parent_path() / "plan";
        const auto file = OpenFile(path, O_RDWR | O_CREAT);
        fs::resize_file(path, sizeof(FaultPlan));
        void* memory = ::mmap(nullptr, sizeof(FaultPlan), PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
        ASSERT_NE(memory, MAP_FAILED);
        _plan = static_cast<FaultPlan*>(memory);
        Home = fs::canonical(Home);
        Home.native().copy(_plan->Folder.data(), _plan->Folder.size() - 1);
        // The loader splits LD_PRELOAD at spaces and colons, which a build folder may hold, so the library is named
        // through a descriptor that the programs inherit.
        _library = OpenFile(ProgramPath("libfailing-files.so"), O_RDONLY);
        ASSERT_EQ(::fcntl(_library.Get(), F_SETFD, 0), 0);
        Environment = {Format("LD_PRELOAD=/proc/self/fd/{}", _library.Get()),
                       Format("{}={}", FaultPlan::VARIABLE, path), "ASAN_OPTIONS=verify_asan_link_order=0"};
    }

    /// Lets the fault strike the first file operation of `request`, then the second, until it finds none to strike.
    /// `request` sets the profile that it is given, and answers whether it was told "OK".
    void Walk(FunctionRef<void()> before, FunctionRef<bool(const std::string&)> request,
              FunctionRef<void(bool wasAnsweredOk)> after) {
        const auto fault = std::get<Fault>(GetParam());
        int spared = 0;
        for (bool hasStruck = true; hasStruck && !HasFailure(); ++spared) {
            before();
            const auto profile = NextProfile();
            _plan->Struck = {};
            _plan->Spared = spared;
            _plan->Kind = fault;
            const bool isOk = request(profile);
            _plan->Kind = Fault::None;
            hasStruck = _plan->Spared < 0;

            SCOPED_TRACE(Format("operation {}: {}", spared, _plan->Struck.data()));
            EXPECT_TRUE(isOk || (hasStruck && fault != Fault::ShortWrite));
            ExpectOldOrNewSettings(isOk);
            after(isOk);
        }
        EXPECT_GT(spared, 3) << "The program's file operations do not pass through the preloaded library";
    }

private:
    FileDescriptor _library;
    FaultPlan* _plan = nullptr;
};

TEST_P(FailingDiskTest, AServerKeepsWhatItAnsweredAndGoesOnServing) {
    auto& server = Serve();
    auto client = Connect();
    // Test mode is switched on first, so that the request has a flag to clear as well.
    Walk([&] { EXPECT_THAT(client.Call(SetProfile(R"({"Type": "Test"})")), IsOk()); },
         [&](const std::string& profile) { return client.Call(SetProfile(profile)).at("Status") == "OK"; },
         [&](bool wasAnsweredOk) {
             ExpectProfileServed(client, wasAnsweredOk);
             // A dead disk lets nothing be removed; that is left to the next start.
             EXPECT_TRUE(std::get<Fault>(GetParam()) == Fault::DeadDisk ||
                         Eventually([&] { return Litter().empty(); }));
         });
    Kill(server);
    ExpectCleanRestart();
}

/// Also walks the operations of a start.
class FailingStartTest : public FailingDiskTest {};

TEST_P(FailingStartTest, AProcessOfItsOwnKeepsWhatItAnswered) {
    Walk([] {},
         [&](const std::string& profile) {
             const auto outcome = Send(profile);
             EXPECT_LE(outcome.ExitCode, 3) << outcome.Errors;
             EXPECT_THAT(outcome.Errors, testing::Not(testing::HasSubstr("Sanitizer")));
             return outcome.ExitCode == 0;
         },
         [](bool /*wasAnsweredOk*/) {});
    ExpectCleanRestart();
}

class KillTest : public FaultFixture, public testing::WithParamInterface<Machine> {};

TEST_P(KillTest, AServerThatIsKilledAtAnyMomentKeepsWhatItAnswered) {
    constexpr int KILLS = 150;
    const auto seed = std::random_device()();
    std::mt19937 random(seed);
    Prepare(GetParam());

    // What a killed `device` leaves; no process has this id.
    ReplaceFile(Home / ".replacing-2000000000-1", "{");

    bool wasAnsweredOk = true;
    for (int round = 0; round < KILLS && !HasFailure(); ++round) {
        SCOPED_TRACE(Format("seed {}, round {}", seed, round));
        auto& server = Serve();
        auto client = Connect();
        EXPECT_TRUE(Eventually([&] { return Litter().empty(); }));
        ExpectProfileServed(client, wasAnsweredOk);

        // The moment is drawn from a little more than a request takes, on this disk and under this load.
        const auto start = steady_clock::now();
        EXPECT_THAT(client.Call(SetProfile(NextProfile())), IsOk());
        const auto delay = (steady_clock::now() - start) * std::uniform_real_distribution(0.0, 1.25)(random);
        ExpectOldOrNewSettings(true);

        client.Post(SetProfile(NextProfile()));
        std::this_thread::sleep_for(delay);
        Kill(server);
        const auto answer = client.ReadLine();
        wasAnsweredOk = answer && JsonValue::parse(*answer).at("message").at("Status") == "OK";
        ExpectOldOrNewSettings(wasAnsweredOk);
    }
    ExpectCleanRestart();
}

const auto MACHINES = testing::Values(Machine::WithDriver, Machine::WithoutDriver);
const auto FAULTS = testing::Values(Fault::Error, Fault::DeadDisk, Fault::FullDisk, Fault::ShortWrite);

std::string NameOf(const testing::TestParamInfo<std::tuple<Machine, Fault>>& info) {
    return Format("{}{}", std::get<Fault>(info.param), std::get<Machine>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDiskTest, testing::Combine(MACHINES, FAULTS), NameOf);
INSTANTIATE_TEST_SUITE_P(Faults, FailingStartTest,
                         testing::Combine(MACHINES, testing::Values(Fault::Error, Fault::FullDisk)), NameOf);
INSTANTIATE_TEST_SUITE_P(Faults, KillTest, MACHINES, [](const auto& each) { return EnumName(each.param); });

} // namespace
} // namespace Orvex::Testing
