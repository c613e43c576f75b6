#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Commands/Readable.h"
#include "host/StandIns/Toasts.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

JsonValue EndpointsStatus(const HostContext& context) {
    const auto machine = context.Machine->Description();
    auto endpoints = JsonValue::array();
    for (const auto& endpoint : machine->Endpoints) {
        endpoints.push_back(
            {{"id", endpoint.Id}, {"plugged", endpoint.Plugged}, {"default", &endpoint == machine->DefaultEndpoint()}});
    }
    return endpoints;
}

JsonValue StatusOf(const HostContext& context) {
    return {
        {"endpoints", EndpointsStatus(context)},
        {"tasks", BackgroundTasks(context).RegisteredTaskNames()},
        {"toasts", ReadToasts(context.Home)},
    };
}

} // namespace

ExitCode ShowStatus(const Invocation& invocation, bool /*asJson*/) {
    Print(JsonText(StatusOf(invocation.CreateContext())) + '\n');
    return ExitCode::Done;
}

} // namespace Orvex::Host
