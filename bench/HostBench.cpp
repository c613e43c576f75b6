#include "Ratio.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "host/Wire/UnixSocket.h"
#include "host/Wire/WireForm.h"
#include "platform/SpatialAudioFormatSubtype.h"
#include "support/Eventually.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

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

const ValueSet PING_MESSAGE{{"Command", "Ping"}};

/// The client's share is the same for every figure and for the floor: one write, and reads until the line is whole.
std::string_view RoundTrip(const FileDescriptor& socket, std::string_view line) {
    static std::array<char, 65536> buffer;
    WriteAll(socket, line, "socket");
    std::size_t size = 0;
    do {
        const auto received = ::read(socket.Get(), &buffer.at(size), buffer.size() - size);
        size += received > 0 ? received : throw IOException("The other end has closed");
    } while (buffer[size - 1] != '\n');
    return {buffer.data(), size};
}

/// A process that serves a machine with a driver and so many endpoints, and a connection to it.
class Served {
public:
    static Served& With(std::int64_t endpointCount) {
        static std::map<std::int64_t, Served> servers;
        return servers.try_emplace(endpointCount, endpointCount).first->second;
    }

    explicit Served(std::int64_t endpointCount) {
        std::string endpoints = R"({"id": "speakers", "qex": true})";
        for (int index = 1; index < endpointCount; ++index) {
            endpoints += Format(R"(, {{"id": "headphones-{}", "formFactor": "Headphones"}})", index);
        }
        ReplaceFile(_home.Path() / "machine.json",
                    Format(R"({{"qex": {{}}, "endpoints": [{}], "defaultEndpoint": "speakers"}})", endpoints));
        _server.emplace(Testing::ProgramPath(), std::vector<std::string>{"--home", _home.Path(), "serve"});
        Testing::Eventually([this] { return !_server->Output().empty(); });
        _client.emplace(_home.Path() / "run" / Format("{}.sock", Testing::OEM_FAMILY));
        _client->Open();
    }

    /// Sends the messages in turn.
    void Measure(benchmark::State& state, const std::vector<ValueSet>& messages) {
        std::vector<std::string> lines;
        for (const auto& message : messages) {
            lines.push_back(Host::Wire::RequestLine("1", message));
        }
        std::size_t turn = 0;
        for (auto _ : state) {
            const auto answer = RoundTrip(_client->Socket(), lines[turn++ % lines.size()]);
            if (answer.find(R"("Status":"OK")") == std::string_view::npos) {
                state.SkipWithError(std::string(answer).c_str());
                break;
            }
        }
    }

private:
    Testing::TemporaryFolder _home;
    std::optional<Testing::Process> _server;
    std::optional<Testing::WireClient> _client;
};

void BareEcho(benchmark::State& state) {
    std::array<int, 2> ends{};
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    const FileDescriptor client(ends[0]);
    const FileDescriptor server(ends[1]);
    const auto child = ::fork();
    if (child == 0) {
        ::close(client.Get());
        std::array<char, 4096> buffer;
        for (ssize_t size = 0; (size = ::read(server.Get(), buffer.data(), buffer.size())) > 0 &&
                               ::write(server.Get(), buffer.data(), size) == size;) {
        }
        std::_Exit(0);
    }
    const auto line = Host::Wire::RequestLine("1", PING_MESSAGE);
    for (auto _ : state) {
        RoundTrip(client, line);
    }
    ::shutdown(client.Get(), SHUT_WR);
    ::waitpid(child, nullptr, 0);
}

void Ping(benchmark::State& state) {
    Served::With(3).Measure(state, {PING_MESSAGE});
}

void GetProfile(benchmark::State& state) {
    Served::With(3).Measure(state, {{{"Command", "GetProfile"}}});
}

void GetRuntimeParameters(benchmark::State& state) {
    const std::string codec(Platform::SpatialAudioFormatSubtype::OrvexVolaroForSpeakers);
    Served::With(3).Measure(
        state, {{{"Command", "GetRuntimeParameters"}, {"DeviceID", "speakers"}, {"MediaCodecName", codec}}});
}

/// Two profiles in turn, so that every request really changes the settings and every endpoint's records.
void SetProfileWith(benchmark::State& state, std::int64_t endpointCount) {
    const auto setting = [](std::string_view type) {
        return ValueSet{{"Command", "SetProfile"}, {"ProfileParameters", Format(R"({{"Type":"{}"}})", type)}};
    };
    Served::With(endpointCount).Measure(state, {setting("Movie"), setting("Music")});
}

void DurableReplace(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const std::string content(2048, 'x');
    for (auto _ : state) {
        ReplaceFile(folder.Path() / "file", content);
    }
}

void RunToItsEnd(benchmark::State& state, std::vector<std::string> command) {
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (::posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0 ||
            ::waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("The program failed");
            break;
        }
    }
    ::posix_spawn_file_actions_destroy(&actions);
}

void EmptyProgram(benchmark::State& state) {
    RunToItsEnd(state, {Testing::ProgramPath("empty-program")});
}

void SendPing(benchmark::State& state) {
    static const Testing::TemporaryFolder home;
    RunToItsEnd(state, {Testing::ProgramPath(), "--home", home.Path(), "send", "Ping"});
}

BENCHMARK(BareEcho)->UseRealTime();
BENCHMARK(Ping)->UseRealTime();
BENCHMARK(GetProfile)->UseRealTime();
BENCHMARK(GetRuntimeParameters)->UseRealTime();
BENCHMARK(DurableReplace)->UseRealTime();
BENCHMARK_CAPTURE(SetProfileWith, 3, 3)->UseRealTime();
BENCHMARK_CAPTURE(SetProfileWith, 4, 4)->UseRealTime();
BENCHMARK_CAPTURE(SetProfileWith, 32, 32)->UseRealTime();
BENCHMARK(EmptyProgram)->UseRealTime();
BENCHMARK(SendPing)->UseRealTime();

const Ratio PING("Ping / bare echo", "Ping", "BareEcho", 3);
const Ratio GET_PROFILE("GetProfile / bare echo", "GetProfile", "BareEcho", 5);
const Ratio GET_RUNTIME_PARAMETERS("GetRuntimeParameters / bare echo", "GetRuntimeParameters", "BareEcho", 15);
const Ratio SET_PROFILE("SetProfile / durable replace", "SetProfileWith/3", "DurableReplace", 5);
const Ratio SET_PROFILE_WIDE("SetProfile, 32 endpoints / 4", "SetProfileWith/32", "SetProfileWith/4", 8);
const Ratio SEND_PING("aurisyn send Ping / empty program", "SendPing", "EmptyProgram", 4);

} // namespace
} // namespace Orvex::Bench
