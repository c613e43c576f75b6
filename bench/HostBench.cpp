/*
 * Times the host program from outside: requests over its Unix socket, whole command-line runs and
 * an idle period, along with the floors they are compared to. A Served starts one process on its
 * own home folder, describes a machine to it and connects. The request and profile benchmarks
 * share such processes by driver version and endpoint count, while Idle starts its own. RATIOS and
 * AMOUNTS at the end refer to the benchmarks and counters by name, so those texts must match the
 * registrations.
 */
#include "Ratio.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "host/Machine/ExampleMachines.h"
#include "host/Wire/UnixSocket.h"
#include "host/Wire/WireForm.h"
#include "platform/SpatialAudioFormatSubtype.h"
#include "support/Eventually.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>

// The program as its clients meet it: another process, through the real socket, with default logging.
namespace Orvex::Bench {
namespace {

using Platform::ValueSet;

// A newer driver takes a profile over itself, and then no endpoint is written.
constexpr std::string_view CURRENT_DRIVER = "3.30803.0.0";
// Used where a profile has to reach the property store of every endpoint, which SetProfile checks
// before it times anything.
constexpr std::string_view DRIVER_THAT_NEEDS_RECORDS = "3.20800.0.0";

const ValueSet PING_MESSAGE{{"Command", "Ping"}};
const ValueSet GET_PROFILE_MESSAGE{{"Command", "GetProfile"}};
const ValueSet GET_RUNTIME_PARAMETERS_MESSAGE{
    {"Command", "GetRuntimeParameters"},
    {"DeviceID", "speakers"},
    {"MediaCodecName", std::string(Platform::SpatialAudioFormatSubtype::OrvexVolaroForSpeakers)}};

/// Two profiles that are set in turn, so that every request changes the settings and every endpoint's records.
using Profiles = std::array<std::string_view, 2>;

constexpr Profiles PLAIN{R"({"Type":"Movie","IntelligentEqualizerType":"Detailed"})",
                         R"({"Type":"Music","IntelligentEqualizerType":"Warm"})"};
// Each of these changes a second key of the settings.
constexpr Profiles GAME{R"({"Type":"Game","IntelligentEqualizerType":"Off","IsPerformanceMode":true})",
                        R"({"Type":"Game","IntelligentEqualizerType":"Warm","IsPerformanceMode":false})"};
// The second list of gains is the first one reversed, so both ends of the equalizer change with
// each request.
constexpr Profiles CUSTOM{
    R"({"Type":"Custom1","CustomEqualizerSettings":{"_juv20Gains":[96,80,64,48,32,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}})",
    R"({"Type":"Custom1","CustomEqualizerSettings":{"_juv20Gains":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,16,32,48,64,80,96]}})"};

ValueSet SetProfileMessage(std::string_view profile) {
    return {{"Command", "SetProfile"}, {"ProfileParameters", std::string(profile)}};
}

/// The client's share is the same for every figure and for the floor: one write, and reads until the line is whole.
std::string_view RoundTrip(const FileDescriptor& socket, std::string_view line) {
    // Static, so the returned view holds only until the next call, and calls must not overlap.
    static std::array<char, 65536> buffer;
    WriteAll(socket, line, "socket");
    std::size_t size = 0;
    do {
        // An answer that fills the buffer without a newline makes at() throw on the next round,
        // rather than reading past the end.
        const auto received = ::read(socket.Get(), &buffer.at(size), buffer.size() - size);
        // Both 0 (closed) and -1 (error) throw, so size is at least 1 when the loop condition
        // looks at the last byte.
        size += received > 0 ? received : throw IOException("The other end has closed");
    } while (buffer[size - 1] != '\n');
    return {buffer.data(), size};
}

/// The example laptop, whose driver has a tuning, with so many endpoints plugged in.
std::string DescribeMachine(std::string_view driverVersion, int endpointCount) {
    auto machine = ParseJson(Host::ExampleMachines().front().Json);
    machine["qex"]["version"] = driverVersion;
    auto& endpoints = machine["endpoints"];
    for (auto& endpoint : endpoints) {
        endpoint["plugged"] = true;
    }
    // Endpoints are only added, never taken away. If the example has 3 and 4 are wanted, one is
    // added as "headphones-3"; the current size serves as the number, so added ids differ from
    // each other.
    while (std::ssize(endpoints) < endpointCount) {
        const auto number = endpoints.size();
        endpoints.push_back({{"id", Format("headphones-{}", number)},
                             {"hardwareId", Format(R"(USB\VID_1234&PID_{:04}&MI_00\7&1)", number)},
                             {"formFactor", "Headphones"}});
    }
    return JsonText(machine);
}

/// The number after "<name>:" in a status file of /proc.
std::int64_t StatusNumber(const std::filesystem::path& file, std::string_view name) {
    const auto status = ReadFile(file);
    // The leading newline ties the name to the start of a line; without it
    // "voluntary_ctxt_switches" would also be found inside "nonvoluntary_ctxt_switches". stoll
    // skips the blanks after the colon and stops before a unit such as "kB".
    const auto label = Format("\n{}:", name);
    return std::stoll(status.substr(status.find(label) + label.size()));
}

/// A process that serves a machine, and a connection to it.
class Served {
public:
    // A process is started only for a pair not seen before and then lives until the benchmark
    // program ends. The key holds a view of the version, so the text must live as long; the
    // constants above do.
    static Served& With(std::string_view driverVersion, int endpointCount) {
        static std::map<std::pair<std::string_view, int>, Served> servers;
        return servers.try_emplace({driverVersion, endpointCount}, driverVersion, endpointCount).first->second;
    }

    // The order matters: the machine's description must be in place before the process starts, and
    // the connection is opened only after the process has printed something. The optional members
    // allow this order within the body.
    Served(std::string_view driverVersion, int endpointCount) {
        ReplaceFile(_home.Path() / "machine.json", DescribeMachine(driverVersion, endpointCount));
        _server.emplace(Testing::ProgramPath(), std::vector<std::string>{"--home", _home.Path(), "serve"});
        Testing::Eventually([this] { return !_server->Output().empty(); });
        _client.emplace(_home.Path() / "run" / Format("{}.sock", Testing::OEM_FAMILY));
        _client->Open();
    }

    void Send(const ValueSet& message) { _call(Host::Wire::RequestLine("1", message)); }

    /// Sends the messages in turn.
    void Measure(benchmark::State& state, const std::vector<ValueSet>& messages) {
        // The lines are built ahead, so that the timed loop holds only the round trip and the
        // check of its status.
        std::vector<std::string> lines;
        for (const auto& message : messages) {
            lines.push_back(Host::Wire::RequestLine("1", message));
        }
        std::size_t turn = 0;
        for ([[maybe_unused]] auto each : state) {
            // Two messages alternate as 0, 1, 0, 1; a single one is repeated.
            _call(lines[turn++ % lines.size()]);
        }
    }

    /// Each endpoint's property store.
    std::vector<JsonValue> Records() const {
        // Asks through a second run of the program on the same home folder, so the connection
        // being measured is not used.
        Testing::Process status(Testing::ProgramPath(), {"--home", _home.Path(), "status", "--json"});
        std::vector<JsonValue> records;
        for (auto machine = ParseJson(status.Wait().Output); auto& endpoint : machine["endpoints"]) {
            records.push_back(endpoint["propertyStore"]);
        }
        return records;
    }

    double ResidentMebibytes() const {
        // The kernel gives VmRSS in units of 1024 bytes: 12288 there is 12 MiB here.
        return static_cast<double>(StatusNumber(_processFolder() / "status", "VmRSS")) / 1024;
    }

    /// How often its threads have gone to sleep so far.
    std::int64_t Sleeps() const {
        // The kernel keeps this count per thread, so the threads are summed. A thread that has
        // ended no longer has a folder, and its share drops out of the sum.
        std::int64_t count = 0;
        for (const auto& thread : std::filesystem::directory_iterator(_processFolder() / "task")) {
            count += StatusNumber(thread.path() / "status", "voluntary_ctxt_switches");
        }
        return count;
    }

private:
    void _call(std::string_view line) {
        const auto answer = RoundTrip(_client->Socket(), line);
        // A plain text search costs less than parsing the answer, but it needs exactly this
        // spelling, without blanks around the colon.
        if (answer.find(R"("Status":"OK")") == std::string_view::npos) {
            throw InvalidOperationException(std::string(answer));
        }
    }

    std::filesystem::path _processFolder() const { return Format("/proc/{}", _server->Id()); }

    // Members are destroyed in reverse order: the connection goes first, then the process, and the
    // home folder last.
    Testing::TemporaryFolder _home;
    std::optional<Testing::Process> _server;
    std::optional<Testing::WireClient> _client;
};

// The floor of the request figures: the same RoundTrip against a forked child that sends back what
// it reads, which leaves little but the cost of the socket and of switching between processes.
void BareEcho(benchmark::State& state) {
    std::array<int, 2> ends{};
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    const FileDescriptor client(ends[0]);
    const FileDescriptor server(ends[1]);
    const auto child = ::fork();
    // The child closes its copy of the client's end, since otherwise it would hold its own
    // connection open and never read the end of the stream. That end comes from the parent's
    // shutdown after the loop, and waitpid then collects the child.
    if (child == 0) {
        ::close(client.Get());
        std::array<char, 4096> buffer;
        for (ssize_t size = 0; (size = ::read(server.Get(), buffer.data(), buffer.size())) > 0 &&
                               ::write(server.Get(), buffer.data(), size) == size;) {
        }
        // Skips the exit handlers and the flushing of output buffers that the child inherited from
        // the parent.
        std::_Exit(0);
    }
    // The line has to end in a newline, because RoundTrip waits for the echoed one.
    const auto line = Host::Wire::RequestLine("1", PING_MESSAGE);
    for ([[maybe_unused]] auto turn : state) {
        RoundTrip(client, line);
    }
    ::shutdown(client.Get(), SHUT_WR);
    ::waitpid(child, nullptr, 0);
}

// The three request benchmarks use the same version and count, so they share one process.
void Request(benchmark::State& state, const ValueSet& message) {
    Served::With(CURRENT_DRIVER, 3).Measure(state, {message});
}

void SetProfile(benchmark::State& state, const Profiles& profiles, int endpointCount) {
    auto& served = Served::With(DRIVER_THAT_NEEDS_RECORDS, endpointCount);
    const std::vector messages{SetProfileMessage(profiles[0]), SetProfileMessage(profiles[1])};
    // Untimed check: each profile is set once and the stores are compared pairwise. equal with
    // not_equal_to holds only if every endpoint's store differs between the two, so one unchanged
    // endpoint is enough to skip the benchmark. The second profile is left set, so the first timed
    // request, which sets the first profile, is a real change too.
    served.Send(messages[0]);
    const auto first = served.Records();
    served.Send(messages[1]);
    if (std::ssize(first) != endpointCount || !std::ranges::equal(first, served.Records(), std::not_equal_to())) {
        return state.SkipWithError("The change of profile did not reach every endpoint");
    }
    served.Measure(state, messages);
}

// These texts are both the counters' keys in Idle and the titles in AMOUNTS, since the reporter
// looks up the limit by the counter's title. They are defined above AMOUNTS and thus initialized
// before it.
const std::string RESIDENT = "Idle after requests: MiB resident";
const std::string WAKE_UPS = "Idle after requests: wake-ups in 3 s";

void Idle(benchmark::State& state) {
    using namespace std::chrono_literals;
    // A process of its own, so that the requests of other benchmarks can neither wake it nor add
    // to its memory.
    Served served(DRIVER_THAT_NEEDS_RECORDS, 3);
    // 200 rounds of four messages make 800 requests; even rounds set the first profile and odd
    // rounds the second.
    for (std::size_t round = 0; round < 200; ++round) {
        for (const auto& message : {PING_MESSAGE, GET_PROFILE_MESSAGE, GET_RUNTIME_PARAMETERS_MESSAGE,
                                    SetProfileMessage(PLAIN.at(round % PLAIN.size()))}) {
            served.Send(message);
        }
    }
    // What the last request set off is not idleness yet.
    std::this_thread::sleep_for(1s);
    const auto sleepsBefore = served.Sleeps();
    // Registered with one iteration, so the pause is the 3 s that the title of the counter names.
    for ([[maybe_unused]] auto turn : state) {
        std::this_thread::sleep_for(3s);
    }
    // The sum can fall when a thread ends in between; the absolute value lets that count as
    // activity as well.
    state.counters[WAKE_UPS] = static_cast<double>(std::abs(served.Sleeps() - sleepsBefore));
    state.counters[RESIDENT] = served.ResidentMebibytes();
}

// The floor of the SetProfile figures: one ReplaceFile of 2048 bytes per turn, on the same path
// each time.
void DurableReplace(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const std::string content(2048, 'x');
    for ([[maybe_unused]] auto turn : state) {
        ReplaceFile(folder.Path() / "file", content);
    }
}

void RunToItsEnd(benchmark::State& state, std::vector<std::string> command) {
    // The extra element stays null and ends the argument list, as posix_spawn requires. The
    // command is taken by value, so the pointers into its words stay valid for the whole run.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for ([[maybe_unused]] auto turn : state) {
        pid_t child = 0;
        int status = 0;
        // posix_spawn returns an error number instead of setting errno. A status other than 0
        // covers both a failing exit code and a death by signal.
        if (::posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0 ||
            ::waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("The program failed");
            break;
        }
    }
    ::posix_spawn_file_actions_destroy(&actions);
}

// The floor of SendPing: what it costs to start a process and wait for its end.
void EmptyProgram(benchmark::State& state) {
    RunToItsEnd(state, {Testing::ProgramPath("empty-program")});
}

void SendPing(benchmark::State& state) {
    // Static, so that repeated calls by the library share one folder; only the description is
    // written again, outside the timed loop.
    static const Testing::TemporaryFolder home;
    ReplaceFile(home.Path() / "machine.json", DescribeMachine(CURRENT_DRIVER, 3));
    RunToItsEnd(state, {Testing::ProgramPath(), "--home", home.Path(), "send", "Ping"});
}

// Real time is used because much of the work happens in other processes, whose processor time
// would not be counted here.
BENCHMARK(BareEcho)->UseRealTime();
BENCHMARK_CAPTURE(Request, Ping, PING_MESSAGE)->UseRealTime();
BENCHMARK_CAPTURE(Request, GetProfile, GET_PROFILE_MESSAGE)->UseRealTime();
BENCHMARK_CAPTURE(Request, GetRuntimeParameters, GET_RUNTIME_PARAMETERS_MESSAGE)->UseRealTime();
BENCHMARK(DurableReplace)->UseRealTime();
BENCHMARK_CAPTURE(SetProfile, Plain, PLAIN, 3)->UseRealTime();
BENCHMARK_CAPTURE(SetProfile, Game, GAME, 3)->UseRealTime();
BENCHMARK_CAPTURE(SetProfile, Custom, CUSTOM, 3)->UseRealTime();
// The capture's name becomes part of the benchmark's name, here "SetProfile/4", which is how
// RATIOS refers to it.
BENCHMARK_CAPTURE(SetProfile, 4, PLAIN, 4)->UseRealTime();
BENCHMARK_CAPTURE(SetProfile, 32, PLAIN, 32)->UseRealTime();
BENCHMARK(EmptyProgram)->UseRealTime();
BENCHMARK(SendPing)->UseRealTime();
// Its own setting overrides the nine repetitions asked for in main, as each run takes seconds.
BENCHMARK(Idle)->Iterations(1)->Repetitions(1);

// Most limits compare with a floor, but "32 endpoints / 4" checks growth: eight times the
// endpoints may take at most eight times as long, which is linear.
const std::array RATIOS{
    Ratio("Ping / bare echo", "Request/Ping", "BareEcho", 3),
    Ratio("GetProfile / bare echo", "Request/GetProfile", "BareEcho", 5),
    Ratio("GetRuntimeParameters / bare echo", "Request/GetRuntimeParameters", "BareEcho", 15),
    Ratio("SetProfile / durable replace", "SetProfile/Plain", "DurableReplace", 5),
    Ratio("SetProfile, Game / durable replace", "SetProfile/Game", "DurableReplace", 5),
    Ratio("SetProfile, custom / durable replace", "SetProfile/Custom", "DurableReplace", 5),
    Ratio("SetProfile, 32 endpoints / 4", "SetProfile/32", "SetProfile/4", 8),
    Ratio("aurisyn send Ping / empty program", "SendPing", "EmptyProgram", 4),
};
// With a limit of 0, a single wake-up during the pause is already marked as over.
const std::array AMOUNTS{Amount(RESIDENT, 12), Amount(WAKE_UPS, 0)};

} // namespace
} // namespace Orvex::Bench
