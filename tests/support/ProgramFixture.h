#pragma once

#include "support/Eventually.h"
#include "support/Process.h"
#include "support/ScriptedPeer.h"
#include "support/TemporaryFolder.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>

#include <list>

namespace Orvex::Testing {

/// The program `aurisyn` in a temporary home. Without `Describe` the machine is the laptop example.
class ProgramFixture : public testing::Test {
protected:
    /// Replaces machine.json.
    void Describe(std::string_view machineJson) const;
    void EditMachine(FunctionRef<void(JsonValue&)> edit) const;

    /// Runs one command to its end.
    Outcome Aurisyn(std::vector<std::string> arguments) const;

    /// `status --json`.
    JsonValue Status() const;

    /// Starts `serve` and waits until it is ready. Unless the test ends it, it must exit cleanly when the test does.
    Process& Serve(std::string_view family = OEM_FAMILY);

    /// A connection on which the family's app service is open.
    WireClient Connect(std::string_view family = OEM_FAMILY, std::string_view caller = {}) const;

    /// The family must also be among the machine's packages for the module to reach it.
    ScriptedPeer Play(std::string_view family, ScriptedPeer::Script script) const;

    std::filesystem::path SocketPath(std::string_view family = OEM_FAMILY) const;
    std::filesystem::path LocalCache(std::string_view family = OEM_FAMILY) const;

    /// For the processes that start from now on.
    void LogDebugLines(std::string_view family = OEM_FAMILY) const;

    /// All that the family's log files hold, and how often they hold a piece.
    std::string LogText(std::string_view family = OEM_FAMILY) const;
    std::size_t Logged(std::string_view piece, std::string_view family = OEM_FAMILY) const;

    void TearDown() override;

private:
    std::unique_ptr<Process> _start(std::vector<std::string> arguments) const;

    TemporaryFolder _folder;
    std::list<std::unique_ptr<Process>> _servers;

protected:
    // A test may change both before it starts anything.
    std::filesystem::path Home = _folder.Path() / "home";
    /// NAME=value
    std::vector<std::string> Environment;
};

} // namespace Orvex::Testing
