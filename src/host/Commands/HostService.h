#pragma once

#include "host/Commands/Invocation.h"
#include "host/Server/MachineWatcher.h"

#include <optional>
#include <string_view>

// How `init`, `device` and `task` have the serving process do their work: an app service of the host's own, on the
// package's socket. The module never sees it.
namespace Orvex::Host {

inline constexpr std::string_view HOST_SERVICE_NAME = "aurisyn.host";

BOOST_DEFINE_ENUM_CLASS(HostRequest, TakeInMachine, RaisePackageUpdated, RaiseTime)
BOOST_DEFINE_ENUM_CLASS(HostOutcome, Done, Offline)

/// Does the work in this process, and waits for the tasks that it starts.
HostOutcome CarryOut(HostRequest request, Runtime& runtime);

/// Has the serving process do so. Absent when there is none.
std::optional<HostOutcome> AskServer(const Invocation& invocation, HostRequest request);

/// The serving side. Every request first takes in machine.json.
std::unique_ptr<AppServiceSession> OpenHostService(Runtime& runtime, MachineWatcher& watcher);

} // namespace Orvex::Host
