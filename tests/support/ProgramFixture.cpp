/*
 * Runs the program as child processes around one temporary home and reaches them through files,
 * sockets, output and exit codes. Each start goes through `_start`, which puts the home in front
 * of the caller's arguments. Servers stay in a list after they are ready, and `TearDown` stops
 * each one and checks how it ended.
 */
#include "support/ProgramFixture.h"

#include "base/Format.h"
#include "host/Machine/ExampleMachines.h"

#include <csignal>

namespace Orvex::Testing {

namespace fs = std::filesystem;

void ProgramFixture::Describe(std::string_view machineJson) const {
    fs::create_directories(Home);
    ReplaceFile(Home / "machine.json", machineJson, {.Durable = false});
}

// Starts from the current machine.json, so successive edits add up. While there is no such file,
// the first example machine is the base, and the result is written as a whole.
void ProgramFixture::EditMachine(FunctionRef<void(JsonValue&)> edit) const {
    auto machine = JsonValue::parse(
        ReadFileIfExists(Home / "machine.json").value_or(std::string(Host::ExampleMachines().front().Json)));
    edit(machine);
    Describe(machine.dump());
}

Outcome ProgramFixture::Aurisyn(std::vector<std::string> arguments) const {
    return _start(std::move(arguments))->Wait();
}

JsonValue ProgramFixture::Status() const {
    return JsonValue::parse(Aurisyn({"status", "--json"}).Output);
}

Process& ProgramFixture::Serve(std::string_view family) {
    // The server is listed before the wait, so `TearDown` also ends one that never gets ready. The
    // list holds pointers, so the returned reference stays valid when more servers start.
    auto& server = *_servers.emplace_back(_start({"--package", std::string(family), "serve"}));
    // An exit ends the wait early instead of letting it run out. The second check is needed
    // because an exit also satisfies the wait, even after "ready" was printed.
    if (!Eventually([&] { return server.Output().starts_with("ready") || server.HasExited(); }) || server.HasExited()) {
        throw InvalidOperationException("serve did not get ready: " + server.Errors());
    }
    return server;
}

WireClient ProgramFixture::Connect(std::string_view family, std::string_view caller) const {
    WireClient client(SocketPath(family));
    if (const auto status = client.Open(family == RETAIL_FAMILY ? RETAIL_SERVICE : OEM_SERVICE, caller);
        status != "Success") {
        throw InvalidOperationException("The app service did not open: " + status);
    }
    return client;
}

ScriptedPeer ProgramFixture::Play(std::string_view family, ScriptedPeer::Script script) const {
    // Binding a socket does not create missing parent folders, so this one has to exist before the
    // peer listens.
    fs::create_directories(Home / "run");
    return {SocketPath(family), std::move(script)};
}

fs::path ProgramFixture::SocketPath(std::string_view family) const {
    return Home / "run" / Format("{}.sock", family);
}

fs::path ProgramFixture::LocalCache(std::string_view family) const {
    return Home / "packages" / family / "LocalCache";
}

void ProgramFixture::LogDebugLines(std::string_view family) const {
    fs::create_directories(LocalCache(family));
    ReplaceFile(LocalCache(family) / "commonConfig.json",
                R"({"StructuredLoggerConfiguration": {"FileLogLevel": "Debug"}})");
}

std::string ProgramFixture::LogText(std::string_view family) const {
    std::string text;
    // Raises if the folder does not exist. The order of the files is unspecified, so text from
    // different files may not follow the order in which it was logged.
    for (const auto& file : fs::recursive_directory_iterator(LocalCache(family))) {
        if (file.path().extension() == ".log") {
            text += ReadFile(file);
        }
    }
    return text;
}

std::size_t ProgramFixture::Logged(std::string_view piece, std::string_view family) const {
    const auto text = LogText(family);
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping hits count: "aa" is found
    // twice in "aaa".
    for (auto found = text.find(piece); found != std::string::npos; found = text.find(piece, found + 1)) {
        ++count;
    }
    return count;
}

void ProgramFixture::TearDown() {
    for (const auto& server : _servers) {
        server->Signal(SIGTERM);
        const auto outcome = server->Wait();
        // 128 + SIGKILL is 137, which lets a test kill its server outright. In the same form an
        // unhandled SIGTERM would be 143, which fails.
        EXPECT_THAT(outcome.ExitCode, testing::AnyOf(0, 128 + SIGKILL)) << outcome.Errors;
        EXPECT_THAT(outcome.Errors, testing::Not(testing::HasSubstr("Sanitizer")));
    }
}

std::unique_ptr<Process> ProgramFixture::_start(std::vector<std::string> arguments) const {
    // `Serve` thus runs `--home <Home> --package <family> serve`.
    arguments.insert(arguments.begin(), {"--home", Home});
    return std::make_unique<Process>(ProgramPath(), std::move(arguments), Environment);
}

} // namespace Orvex::Testing
