/*
 * Carries out a request in this process or has the serving process do it. `AskServer` sends the
 * request's name over an app service connection; there the `HostService` task parses it, takes in
 * machine.json, calls `CarryOut` and sends back the outcome's name.
 */
#include "host/Commands/HostService.h"

namespace Orvex::Host {
namespace {

constexpr std::string_view REQUEST_KEY = "Request";
constexpr std::string_view OUTCOME_KEY = "Outcome";

constexpr std::chrono::seconds OPEN_PATIENCE{5};
/// A task may be waiting for a server on the network.
constexpr std::chrono::minutes TASK_PATIENCE{10};

template <NamedEnum E>
std::optional<E> EnumUnder(const Platform::ValueSet& message, std::string_view key) {
    // A missing key and an unknown name both end as absent.
    return ParseEnum<E>(message.TryGet<std::string>(key).value_or(""));
}

class HostService final : public Platform::IBackgroundTask {
public:
    HostService(Runtime& runtime, MachineWatcher& watcher) : _runtime(runtime), _watcher(watcher) {}

    void Run(Platform::IBackgroundTaskInstance& taskInstance) override {
        // Kept as a member, the deferral holds the activation open after `Run` returns, until
        // cancellation completes it.
        _deferral = taskInstance.GetDeferral();
        taskInstance.Canceled().Subscribe([this](auto /*reason*/) { _deferral.Complete(); });
        dynamic_cast<Platform::IAppServiceTriggerDetails&>(*taskInstance.TriggerDetails())
            .RequestReceived()
            .Subscribe([this](Platform::IAppServiceRequest* request) { _answer(*request); });
    }

private:
    void _answer(Platform::IAppServiceRequest& request) {
        if (const auto wanted = EnumUnder<HostRequest>(request.Message(), REQUEST_KEY)) {
            // Comes first so that the work sees what the asking command has just written.
            // `TakeInMachine` then has no more to do than wait for the device tasks.
            _watcher.Refresh();
            request.SendResponseAsync({{OUTCOME_KEY, EnumName(CarryOut(*wanted, _runtime))}});
        }
    }

    Runtime& _runtime;
    MachineWatcher& _watcher;
    Platform::Deferral _deferral;
};

} // namespace

HostOutcome CarryOut(HostRequest request, Runtime& runtime) {
    switch (request) {
        case HostRequest::TakeInMachine: runtime.Triggers().WaitForDeviceTasks(); break;
        case HostRequest::RaisePackageUpdated: runtime.Triggers().RaisePackageUpdated(); break;
        // False means that a task's condition did not hold. Needing the internet is the only
        // condition there is, hence `Offline`.
        case HostRequest::RaiseTime: return runtime.Triggers().RaiseTime() ? HostOutcome::Done : HostOutcome::Offline;
    }
    return HostOutcome::Done;
}

std::optional<HostOutcome> AskServer(const Invocation& invocation, HostRequest request) {
    const auto server = invocation.ConnectToServer();
    // Without a connection nothing has been asked yet, so the caller can still do the work itself.
    if (!server || server->Open({std::string(HOST_SERVICE_NAME)}, OPEN_PATIENCE) !=
                       Platform::AppServiceConnectionStatus::Success) {
        return std::nullopt;
    }
    const auto answer = server->Send({{REQUEST_KEY, EnumName(request)}}, TASK_PATIENCE);
    const auto outcome = answer.Message ? EnumUnder<HostOutcome>(*answer.Message, OUTCOME_KEY) : std::nullopt;
    // Here the request has been sent and its work may have begun. Answering absent would have the
    // caller do it a second time, so this is a failure.
    if (!outcome) {
        throw IOException("The serving process did not answer");
    }
    return outcome;
}

std::unique_ptr<AppServiceSession> OpenHostService(Runtime& runtime, MachineWatcher& watcher) {
    return std::make_unique<AppServiceSession>(std::make_shared<HostService>(runtime, watcher),
                                               std::string(HOST_SERVICE_NAME), "");
}

} // namespace Orvex::Host
