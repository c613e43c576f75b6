#include "ServiceFixture.h"
#include "base/Format.h"

#include <atomic>
#include <iostream>
#include <map>

namespace Orvex::Testing {
namespace {

using namespace std::chrono_literals;

constexpr int CLIENTS = 64;
constexpr int REQUESTS_AT_ONCE = 4;

// A sanitizer holds freed memory back, and has its own besides.
constexpr bool IS_SANITIZED = !std::string_view(AURISYN_SANITIZERS).empty();

struct Load {
    int Requests;
    int Connections;
    /// Each with its unplugging.
    int Plugs;
};

/// How many of `total` fall to one of `parties`.
int ShareOf(int total, int parties, int party) {
    return total / parties + (party < total % parties ? 1 : 0);
}

/// All ten commands; those that store are the rarer ones.
std::vector<JsonValue> RequestMix() {
    const std::vector<JsonValue> reading{
        {{"Command", "Ping"}},
        {{"Command", "GetVersion"}},
        {{"Command", "GetProfile"}},
        {{"Command", "GetConfigurations"}, {"MediaCodecName", HEADPHONES}},
        {{"Command", "SoundControl"}, {"Action", "Get"}, {"Property", "ProfilesList"}, {"Token", ""}, {"Value", "{}"}},
        GetRuntimeParameters("tv", HEADPHONES),
        GetRuntimeParameters("headset", HEADPHONES),
    };
    std::vector<JsonValue> mix;
    for (const auto& storing : std::initializer_list<JsonValue>{
             SetProfile(R"({"Type":"Music"})"),
             SetCodec("tv", SONIC),
             {{"Command", "SyncProfile"}, {"ProfileParameters", R"({"Type":"Voice"})"}},
             {{"Command", "SetTestProfileParameters"}, {"MediaCodecName", HEADPHONES}},
             SetProfile(R"({"Type":"Movie"})"),
         }) {
        mix.insert(mix.end(), reading.begin(), reading.end());
        mix.push_back(storing);
    }
    return mix;
}

class LoadTest : public ServiceFixture {
protected:
    /// Serves an example whose TV is plugged, and whose headset is the default whenever it is there.
    void StartWithHeadset(std::string_view example) {
        Describe(ExampleMachine(example));
        EditMachine([](JsonValue& machine) { machine["defaultEndpoint"] = "headset"; });
        SetPlugged("tv", true);
        Server = &Serve();
    }

    void SetPlugged(std::string_view id, bool isPlugged) const {
        EditMachine([&](JsonValue& machine) {
            for (auto& endpoint : machine.at("endpoints")) {
                if (endpoint.at("id") == id) {
                    endpoint["plugged"] = isPlugged;
                }
            }
        });
    }

    /// Returns once every request is answered. The headset comes and goes in step with the answers.
    void Apply(const Load& load) {
        _answered = 0;
        std::vector<std::jthread> clients;
        for (int client = 0; client < CLIENTS; ++client) {
            clients.emplace_back([this, load, client] {
                for (int connection = client; connection < load.Connections; connection += CLIENTS) {
                    ASSERT_NO_THROW(_converse(connection, ShareOf(load.Requests, load.Connections, connection)));
                }
            });
        }
        for (int change = 0, changes = 2 * load.Plugs; change < changes; ++change) {
            ASSERT_TRUE(Eventually([&] { return _answered >= std::int64_t{load.Requests} * change / changes; }));
            SetPlugged("headset", change % 2 == 0);
            // An opening takes the edit in, so that the next one does not hide it.
            Connect();
        }
        clients.clear();
        EXPECT_EQ(_answered, load.Requests);
    }

private:
    void _converse(std::size_t next, int requests) {
        auto client = Connect();
        std::map<int, const JsonValue*> unanswered;
        while (requests > 0 || !unanswered.empty()) {
            for (; requests > 0 && unanswered.size() < REQUESTS_AT_ONCE; --requests) {
                const auto& request = _mix[next++ % _mix.size()];
                unanswered[client.Post(request)] = &request;
            }
            auto answer = client.Receive();
            const auto request = unanswered.extract(answer.at("id").get<int>());
            ASSERT_TRUE(request) << answer;
            ASSERT_THAT(answer["message"]["Status"], testing::AnyOf("OK", "Ok")) << *request.mapped() << answer;
            ++_answered;
        }
    }

    const std::vector<JsonValue> _mix = RequestMix();
    std::atomic<int> _answered = 0;
};

class CrowdTest : public LoadTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Examples, CrowdTest, testing::Values("laptop", "console"));

TEST_P(CrowdTest, EveryRequestIsAnsweredBesideHotPlugging) {
    StartWithHeadset(GetParam());
    Apply({.Requests = 640, .Connections = CLIENTS, .Plugs = 20});

    SetPlugged("headset", true);
    auto client = Connect();
    EXPECT_TRUE(Eventually([&] {
        client.Call(SetCodec("", SONIC));
        return Endpoint("headset")["format"] == "sonic";
    }));
}

struct Footprint {
    long Threads = 0;
    long OpenFiles = 0;
    /// Heap and stacks. The program's own pages come and go as the system sees fit.
    long PrivateKiB = 0;
    long ResidentKiB = 0;

    bool operator==(const Footprint&) const = default;

    friend std::ostream& operator<<(std::ostream& stream, const Footprint& of) {
        return stream << Format("{} threads, {} open files, {} KiB private of {} KiB resident", of.Threads,
                                of.OpenFiles, of.PrivateKiB, of.ResidentKiB);
    }
};

Footprint FootprintOf(const Process& process) {
    const std::filesystem::path folder = Format("/proc/{}", process.Id());
    const auto figure = [status = ReadFile(folder / "status")](std::string_view label) {
        return std::stol(status.substr(status.find(label) + label.size()));
    };
    return {figure("Threads:"), std::distance(std::filesystem::directory_iterator(folder / "fd"), {}),
            figure("RssAnon:"), figure("VmRSS:")};
}

/// Once it has stood still for longer than any of the service's delays.
Footprint RestingFootprintOf(const Process& process) {
    Footprint footprint;
    auto since = std::chrono::steady_clock::now();
    EXPECT_TRUE(Eventually([&] {
        const auto now = std::chrono::steady_clock::now();
        if (const auto current = FootprintOf(process); std::exchange(footprint, current) != current) {
            since = now;
        }
        return now - since > 700ms;
    }));
    return footprint;
}

using SoakTest = LoadTest;

TEST_F(SoakTest, MemoryThreadsAndOpenFilesComeBack) {
    // Timing decides how many workers the pool keeps (four at most), whether the warm-up writes each state file, which
    // then stays open, and which gaps are left in the heap.
    constexpr long SPARE_WORKERS = 3;
    constexpr long LATE_STATE_FILES = 2;
    constexpr long HEAP_GAPS_KIB = 1024;
    constexpr Load SMALL{.Requests = 512, .Connections = 128, .Plugs = 10};
    constexpr Load FULL{.Requests = 200'000, .Connections = 5'000, .Plugs = 2'000};
    // The warm-up is the load itself: the heap that the busiest moment leaves behind, with its gaps among blocks that
    // live on, is reached once and must not grow after that.
    const auto load = std::getenv("AURISYN_FULL_SOAK") ? FULL : SMALL;

    StartWithHeadset("laptop");
    Apply(load);
    const auto before = RestingFootprintOf(*Server);
    Apply(load);
    const auto after = RestingFootprintOf(*Server);
    std::cout << "after warm-up: " << before << "\nafter the load: " << after << '\n';

    EXPECT_LE(after.Threads, before.Threads + SPARE_WORKERS);
    EXPECT_LE(after.OpenFiles, before.OpenFiles + LATE_STATE_FILES);
    if (!IS_SANITIZED) {
        EXPECT_LE(after.PrivateKiB, before.PrivateKiB + HEAP_GAPS_KIB);
    }
}

} // namespace
} // namespace Orvex::Testing
