#include "base/FileLock.h"
#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Server/Server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

namespace Orvex::Host {
namespace {

/// A request may wait for something that never comes, such as a console's first endpoint.
constexpr std::chrono::seconds LONGEST_SHUTDOWN{60};

/// Called before there is a second thread, so that all of them inherit the mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    ::sigemptyset(&signals);
    ::sigaddset(&signals, SIGINT);
    ::sigaddset(&signals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void PrepareForLongLife() {
    // Left alone, the allocator keeps a heap for each thread of the busiest moment, and stops returning large blocks.
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}

void ReportBadEdit(std::string_view problem) {
    PrintProblem(Format("{} (the last good description stays)", problem));
}

/// What serves, until the process ends.
struct Service {
    explicit Service(const Invocation& invocation)
        : Module(invocation.StartRuntime()),
          Watcher(Loop, invocation.Home(), std::bind_front(&Runtime::ChangeMachine, &Module), ReportBadEdit),
          Socket(std::make_shared<Server>(Loop, invocation.Home().SocketPath(invocation.PackageFamilyName()),
                                          std::bind_front(&Service::Open, this))) {}

    /// A client that has edited machine.json before it connects or asks is served by the machine that it described.
    std::unique_ptr<AppServiceSession> Open(const Wire::Open& open) {
        Watcher.CatchUp();
        auto session = open.Service == HOST_SERVICE_NAME ? OpenHostService(Module, Watcher)
                                                         : Module.Activator().OpenAppService(open.Service, open.Caller);
        if (session) {
            session->PrepareRequestsWith([this] { Watcher.CatchUp(); });
        }
        return session;
    }

    Runtime& Module;
    EventLoop Loop;
    MachineWatcher Watcher;
    std::shared_ptr<Server> Socket;
};

} // namespace

ExitCode Serve(const Invocation& invocation) {
    const auto stopSignals = BlockStopSignals();
    PrepareForLongLife();

    const auto& family = invocation.PackageFamilyName();
    FileLock serving(invocation.Home().StateFolder() / ("serve." + FileNameFor(family) + ".lock"));
    const std::unique_lock lock(serving, std::try_to_lock);
    if (!lock || invocation.ConnectToServer()) {
        throw UsageException(
            Format("serve: another process is already serving {} in {}", family, invocation.Home().Root()));
    }

    static auto& service = *new Service(invocation);
    // The file may have changed between its first reading and the start of the watch.
    service.Watcher.Refresh();
    service.Module.Triggers().Start();
    service.Socket->Start();
    Print(Format("ready: {}\n", invocation.Home().SocketPath(family)));

    int signal = 0;
    ::sigwait(&stopSignals, &signal);
    service.Loop.PostAfter(LONGEST_SHUTDOWN, [] {
        PrintProblem("serve: gave up waiting for requests and tasks");
        std::_Exit(static_cast<int>(ExitCode::NoAnswer));
    });
    service.Socket->Stop();
    service.Watcher.Stop();
    service.Module.Finish();
    return ExitCode::Done;
}

} // namespace Orvex::Host
