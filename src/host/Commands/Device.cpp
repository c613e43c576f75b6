#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Machine/MachineFile.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

JsonValue& EndpointOf(JsonValue& machine, const std::string& id) {
    std::string known;
    for (auto& endpoint : machine["endpoints"]) {
        if (endpoint.at("id") == id) {
            return endpoint;
        }
        known += (known.empty() ? "" : ", ") + endpoint.at("id").get<std::string>();
    }
    throw UsageException(Format("machine.json has no endpoint '{}'; it has {}", id, known.empty() ? "none" : known));
}

} // namespace

ExitCode ChangeDevice(const Invocation& invocation, DeviceAction action, const std::string& endpointId) {
    const auto edit = EditMachineFile(invocation.Home(), [&](JsonValue& machine) {
        auto& endpoint = EndpointOf(machine, endpointId);
        const bool plugs = action == DeviceAction::Plug;
        if (action == DeviceAction::Default) {
            machine["defaultEndpoint"] = endpointId;
        } else if (endpoint.value("plugged", true) != plugs) {
            endpoint["plugged"] = plugs;
        }
    });
    if (!AskServer(invocation, HostRequest::TakeInMachine)) {
        auto& runtime = invocation.StartRuntime();
        runtime.Triggers().MachineChanged(edit.Before, edit.After);
        CarryOut(HostRequest::TakeInMachine, runtime);
        runtime.Finish();
    }
    return ExitCode::Done;
}

} // namespace Orvex::Host
