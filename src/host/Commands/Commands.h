/*
 * Declares one function for each command, which does the command's work and answers the exit code.
 * The command line fills the option structs while parsing, and calls the function after that.
 */
#pragma once

#include "host/Commands/HostService.h"
#include "host/Commands/Invocation.h"

#include <string>
#include <vector>

// The commands of the program, once their arguments have been parsed.
namespace Orvex::Host {

struct InitOptions {
    std::string Example;
    bool Force = false;
};

struct SendOptions {
    std::string Command;
    /// KEY=VALUE
    std::vector<std::string> Values;
    // Empty unless `--caller` is given; the platform itself is then the caller.
    std::string Caller;
    bool Json = false;
};

enum class DeviceAction { Plug, Unplug, Default };

ExitCode Init(const Invocation& invocation, const InitOptions& options);
ExitCode Serve(const Invocation& invocation);
ExitCode Send(const Invocation& invocation, const SendOptions& options);
ExitCode ChangeDevice(const Invocation& invocation, DeviceAction action, const std::string& endpointId);
// The command line passes `RaisePackageUpdated` or `RaiseTime`.
ExitCode RaiseTrigger(const Invocation& invocation, HostRequest trigger);
ExitCode ShowStatus(const Invocation& invocation, bool asJson);

} // namespace Orvex::Host
