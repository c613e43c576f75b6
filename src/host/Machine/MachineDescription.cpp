#include "host/Machine/MachineDescription.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <unordered_set>

namespace Orvex::Host {
namespace {

constexpr auto FIELDS = std::tuple{
    Field{"system", &MachineDescription::System},
    Field{"packages", &MachineDescription::Packages},
    Field{"store", &MachineDescription::Store},
    Field{"qex", &MachineDescription::Qex},
    Field{"vantic", &MachineDescription::Vantic},
    Field{"endpoints", &MachineDescription::Endpoints},
    Field{"defaultEndpoint", &MachineDescription::DefaultEndpointId},
    Field{"displays", &MachineDescription::Displays},
    Field{"gamepads", &MachineDescription::Gamepads},
    Field{"decoders", &MachineDescription::Decoders},
    Field{"hdmiModes", &MachineDescription::HdmiModes},
    Field{"extendedExecution", &MachineDescription::ExtendedExecution},
};

void RequireDistinctIds(std::string_view key, const auto& devices) {
    std::unordered_set<std::string_view> ids;
    for (const auto& device : devices) {
        if (!ids.insert(device.Id).second) {
            throw JsonSerializationException(
                Format("The id '{}' is used twice. Path '{}[{}].id'.", device.Id, key, ids.size()));
        }
    }
}

const EndpointDescription* FirstOf(const std::vector<EndpointDescription>& endpoints, const auto& value, auto member) {
    const auto endpoint = std::ranges::find(endpoints, value, member);
    return endpoint != endpoints.end() ? &*endpoint : nullptr;
}

} // namespace

MachineDescription MachineDescription::Parse(std::string_view json) {
    try {
        MachineDescription machine;
        ReadJsonText(json, {.RefuseUnknownMembers = true, .Exact = true},
                     [&](const JsonReader& reader) { ReadFields(reader, machine, FIELDS); });
        RequireDistinctIds("endpoints", machine.Endpoints);
        RequireDistinctIds("displays", machine.Displays);
        return machine;
    } catch (const JsonException& failure) {
        throw BadMachineException("machine.json: " + ReplaceAll(failure.what(), "\n", "\\n"));
    }
}

const EndpointDescription* MachineDescription::FindEndpoint(std::string_view id) const {
    return FirstOf(Endpoints, id, &EndpointDescription::Id);
}

const EndpointDescription* MachineDescription::DefaultEndpoint() const {
    if (!DefaultEndpointId || DefaultEndpointId->empty()) {
        return nullptr;
    }
    const auto* named = FindEndpoint(*DefaultEndpointId);
    return named && named->Plugged ? named : FirstOf(Endpoints, true, &EndpointDescription::Plugged);
}

std::string MachineDescription::HardwareOf(const EndpointDescription& endpoint) const {
    auto hardware =
        Format("{}\n{}\n{}\n{}", endpoint.HardwareId, endpoint.ParentId, endpoint.FormFactor, endpoint.Channels);
    for (const auto& display : Displays) {
        if (display.Endpoint == endpoint.Id) {
            hardware += Format("\n{}\n{}\n{}", display.Id, display.Adapter, AsText(display.Edid));
            for (const auto& hardwareId : display.HardwareIds) {
                hardware += '\n' + hardwareId;
            }
        }
    }
    return hardware;
}

} // namespace Orvex::Host
