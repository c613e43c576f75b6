/*
 * Plugs, unplugs or makes default one endpoint of machine.json, and has the change acted on.
 * `ChangeDevice` edits the file first; then the serving process takes it in or, if there is none,
 * a runtime started here raises the triggers. The descriptions from before and after the edit also
 * supply the words on what became of the default endpoint.
 */
#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Machine/MachineFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Orvex::Host {
namespace {

/// What an action says of the endpoint `{}`, once it has changed machine.json and when it found it so already.
struct ActionTexts {
    DeviceAction Action;
    std::string_view Done;
    std::string_view Already;
};

constexpr std::array ACTION_TEXTS{
    ActionTexts{DeviceAction::Plug, "Plugged in {}", "{} was plugged in already; nothing changed"},
    ActionTexts{DeviceAction::Unplug, "Pulled out {}", "{} was pulled out already; nothing changed"},
    ActionTexts{DeviceAction::Default, "Made {} the default endpoint",
                "{} was made the default endpoint already; nothing changed"},
};

// Answers a reference into `machine`, so that a change made through it changes the document. The
// ids passed over are gathered for the message when none matches.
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

/// Answers whether it changed the value. A key that is absent holds `absent`.
bool SetMember(JsonValue& owner, const char* key, const JsonValue& value, const JsonValue& absent) {
    if (owner.value(key, absent) == value) {
        return false;
    }
    owner[key] = value;
    return true;
}

std::string_view IdOf(const EndpointDescription* endpoint) {
    // No endpoint gives an empty view, so two absences compare equal. Otherwise the view points
    // into the endpoint, which must outlive it.
    return endpoint ? std::string_view(endpoint->Id) : std::string_view();
}

/// What became of the endpoint in use as the default, where the action's own words leave it unsaid.
std::string DefaultText(DeviceAction action, std::string_view endpointId, const MachineEdit& edit) {
    const auto before = IdOf(edit.Before.DefaultEndpoint());
    const auto after = IdOf(edit.After.DefaultEndpoint());
    if (action == DeviceAction::Default) {
        return after == endpointId ? "" : "; it takes over once it is plugged in";
    }
    if (after == before) {
        return "";
    }
    // Plugging in the headset that was chosen as the default earlier reads "Plugged in headset; it
    // is the default endpoint now." Pulling it out so that speakers take over reaches the last
    // line and names speakers.
    if (after == endpointId) {
        return "; it is the default endpoint now";
    }
    return after.empty() ? "; there is no default endpoint now" : Format("; the default endpoint is now {}", after);
}

std::string ChangeText(DeviceAction action, const std::string& endpointId, bool changed, const MachineEdit& edit) {
    const auto& texts = *std::ranges::find(ACTION_TEXTS, action, &ActionTexts::Action);
    if (!changed) {
        // The text is picked at run time, and fmt takes a format string that is no constant only
        // through `runtime`.
        return Format(fmt::runtime(texts.Already), endpointId) + ".\n";
    }
    return Format(fmt::runtime(texts.Done), endpointId) + DefaultText(action, endpointId, edit) + ".\n";
}

} // namespace

ExitCode ChangeDevice(const Invocation& invocation, DeviceAction action, const std::string& endpointId) {
    bool changed = false;
    const auto edit = EditMachineFile(invocation.Home(), [&](JsonValue& machine) {
        auto& endpoint = EndpointOf(machine, endpointId);
        // An endpoint without `plugged` counts as plugged in: plugging it changes nothing, while
        // unplugging it writes false.
        changed = action == DeviceAction::Default ? SetMember(machine, "defaultEndpoint", endpointId, nullptr)
                                                  : SetMember(endpoint, "plugged", action == DeviceAction::Plug, true);
    });
    if (!AskServer(invocation, HostRequest::TakeInMachine)) {
        auto& runtime = invocation.StartRuntime();
        // This only queues the device tasks on a worker. `CarryOut` then waits for them, before
        // the runtime is finished.
        runtime.Triggers().MachineChanged(edit.Before, edit.After);
        CarryOut(HostRequest::TakeInMachine, runtime);
        runtime.Finish();
    }
    Print(ChangeText(action, endpointId, changed, edit));
    return ExitCode::Done;
}

} // namespace Orvex::Host
