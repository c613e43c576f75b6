/*
 * Answers the driver's string properties from the machine's description and the stored settings. A
 * machine-wide read tries the settings, then the description's properties, then the keys computed
 * from the description. An endpoint read first resolves the GUID, tries the keys computed for that
 * endpoint, and falls back to the machine-wide read. Writes touch the settings alone, never the
 * description, and a failed lookup or refused write raises an exception. The functions keep no
 * state, so the caller provides both inputs and stores the result.
 */
#include "host/StandIns/Qex/QexChannel.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/Qex.h"

#include <algorithm>

namespace Orvex::Host::QexChannel {
namespace {

using Platform::EndpointFormFactor;

// The cast is needed because the literal exceeds the largest signed 32-bit value; the result is
// negative.
constexpr auto NOT_FOUND = static_cast<std::int32_t>(0x80070490);
constexpr std::string_view VOLUME_KEY = "master_volume";
constexpr std::int32_t FULL_VOLUME = 100;
// Erased together by "reset_vantic".
constexpr std::array NOISE_SUPPRESSION_KEYS{"ns_enable", "ns_mode", "vantic_enable"};

struct ActiveEndpoint {
    std::string FormFactor;
    std::vector<std::string> HardwareID;
    bool QexApoRegistered = false;

    static constexpr auto FIELDS = std::tuple{
        Field{"FormFactor", &ActiveEndpoint::FormFactor},
        Field{"HardwareID", &ActiveEndpoint::HardwareID},
        Field{"QexApoRegistered", &ActiveEndpoint::QexApoRegistered},
    };
};

// Returns an empty string, not an empty JSON object, when the machine has no default endpoint.
std::string DescribeActiveEndpoint(const MachineDescription& machine) {
    const auto* endpoint = machine.DefaultEndpoint();
    if (!endpoint) {
        return "";
    }
    // Headphones and headsets are both reported as "headphone"; every other form factor is
    // reported as "speaker".
    const bool isWorn =
        endpoint->FormFactor == EndpointFormFactor::Headphones || endpoint->FormFactor == EndpointFormFactor::Headset;
    return SerializeJson(ActiveEndpoint{isWorn ? "headphone" : "speaker", {endpoint->HardwareId}, endpoint->Qex});
}

std::string ListEndpointGuids(const MachineDescription& machine) {
    std::vector<std::string_view> guids;
    for (const auto* endpoint : Endpoints(machine)) {
        guids.push_back(endpoint->EndpointGuid);
    }
    return SerializeJson(guids);
}

// Pairs a key with the function that computes its answer, so that a new computed key needs just
// another row in the table.
struct MachineKey {
    std::string_view Key;
    std::string (*Answer)(const MachineDescription& machine);
};

constexpr std::array MACHINE_KEYS{
    MachineKey{"endpoint_properties", DescribeActiveEndpoint},
    MachineKey{"all_endpoint_guid", ListEndpointGuids},
    MachineKey{"available_audio_mirroring_devices",
               [](const MachineDescription& /*machine*/) { return std::string(); }},
};

std::string Word(bool value) {
    return value ? "true" : "false";
}

struct EndpointKey {
    std::string_view Key;
    std::string (*Answer)(const EndpointDescription& endpoint);
};

constexpr std::array ENDPOINT_KEYS{
    EndpointKey{"device_friendly_name", [](const EndpointDescription& endpoint) { return endpoint.Name; }},
    EndpointKey{"device_id", [](const EndpointDescription& endpoint) { return endpoint.Id; }},
    EndpointKey{"is_qex_endpoint", [](const EndpointDescription& endpoint) { return Word(endpoint.Qex); }},
    EndpointKey{"form_factor",
                [](const EndpointDescription& endpoint) {
                    // Sent as the number of the enumerator, unlike the word used in
                    // "endpoint_properties".
                    return std::to_string(static_cast<std::uint32_t>(endpoint.FormFactor));
                }},
    EndpointKey{"audio_channel_count",
                [](const EndpointDescription& endpoint) { return std::to_string(endpoint.Channels); }},
};

// The reference points into the description, so it is valid no longer than the machine passed in.
const EndpointDescription& RequireEndpoint(const MachineDescription& machine, std::string_view guid) {
    const auto* endpoint = FindEndpoint(machine, guid);
    if (!endpoint) {
        throw ComException(NOT_FOUND, Format("The driver knows no endpoint '{}'.", guid));
    }
    return *endpoint;
}

[[noreturn]] void RefuseToSet(std::string_view key) {
    throw ComException(Platform::RpcError::SET_FUNCTION_NOT_AVAILABLE, Format("The driver cannot set '{}'.", key));
}

} // namespace

// The pointers lead into the description, which the caller must keep alive while using them. The
// order is that of the description, and callers index into it.
std::vector<const EndpointDescription*> Endpoints(const MachineDescription& machine) {
    std::vector<const EndpointDescription*> endpoints;
    for (const auto& endpoint : machine.Endpoints) {
        if (endpoint.Plugged) {
            endpoints.push_back(&endpoint);
        }
    }
    return endpoints;
}

// GUIDs match whatever their letter case. Unplugged endpoints are found too, so one that is
// missing from the list can still be queried.
const EndpointDescription* FindEndpoint(const MachineDescription& machine, std::string_view guid) {
    const auto endpoint = std::ranges::find_if(
        machine.Endpoints, [&](const auto& each) { return EqualsIgnoreCase(each.EndpointGuid, guid); });
    return endpoint != machine.Endpoints.end() ? &*endpoint : nullptr;
}

std::string Get(const MachineDescription& machine, const QexSettings& settings, std::string_view key) {
    // Settings come first so that a value written through Set hides the description's. Both come
    // before the computed keys, so a property with the same name as a computed key replaces its
    // answer.
    for (const auto* properties : {&settings.Properties, &machine.Qex->Properties}) {
        if (const auto property = properties->find(key); property != properties->end()) {
            return property->second;
        }
    }
    if (const auto derived = std::ranges::find(MACHINE_KEYS, key, &MachineKey::Key); derived != MACHINE_KEYS.end()) {
        return derived->Answer(machine);
    }
    throw ComException(NOT_FOUND, Format("The driver has no property '{}'.", key));
}

// Only "reset_vantic", "default_endpoint" and keys among the description's own properties are
// accepted. For the default endpoint the description's spelling of the GUID is stored, not the
// caller's.
void Set(const MachineDescription& machine, QexSettings& settings, std::string_view key, std::string_view value) {
    if (key == "reset_vantic") {
        // Without the overrides, reads return to the description's values.
        for (const auto* each : NOISE_SUPPRESSION_KEYS) {
            settings.Properties.erase(each);
        }
    } else if (key == "default_endpoint") {
        // Only remembered: which endpoint is the default is for machine.json to say.
        settings.Properties[std::string(key)] = RequireEndpoint(machine, value).EndpointGuid;
    } else if (machine.Qex->Properties.contains(key)) {
        settings.Properties[std::string(key)] = value;
    } else {
        RefuseToSet(key);
    }
}

std::string GetOfEndpoint(const MachineDescription& machine, const QexSettings& settings, std::string_view key,
                          std::string_view guid) {
    // Resolved before the key is looked at, so an unknown endpoint raises even for a key that does
    // not depend on the endpoint.
    const auto& endpoint = RequireEndpoint(machine, guid);
    if (const auto derived = std::ranges::find(ENDPOINT_KEYS, key, &EndpointKey::Key); derived != ENDPOINT_KEYS.end()) {
        return derived->Answer(endpoint);
    }
    if (key == "is_default_endpoint") {
        // Compares addresses, which works because both pointers lead into the same description.
        return Word(&endpoint == machine.DefaultEndpoint());
    }
    if (key == VOLUME_KEY) {
        const auto volume = settings.Volumes.find(endpoint.EndpointGuid);
        // An endpoint whose volume was never set reports 100.
        return std::to_string(volume != settings.Volumes.end() ? volume->second : FULL_VOLUME);
    }
    return Get(machine, settings, key);
}

void SetOfEndpoint(const MachineDescription& machine, QexSettings& settings, std::string_view key,
                   std::string_view guid, std::string_view value) {
    const auto volume = ParseInteger<std::int32_t>(value);
    // The volume is the one key that can be set for an endpoint. The value "70" is stored as 70,
    // while "loud" is refused in the same way as an unknown key.
    if (key != VOLUME_KEY || !volume) {
        RefuseToSet(key);
    }
    // Stored under the description's spelling of the GUID, which is what GetOfEndpoint looks up,
    // so callers may differ in letter case. An unknown endpoint raises before an entry is made.
    settings.Volumes[RequireEndpoint(machine, guid).EndpointGuid] = *volume;
}

} // namespace Orvex::Host::QexChannel
