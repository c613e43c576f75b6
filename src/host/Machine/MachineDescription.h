#pragma once

#include "base/Exception.h"
#include "host/Machine/DeviceDescriptions.h"
#include "host/Machine/QexDescription.h"
#include "host/Machine/StoreDescription.h"
#include "host/Machine/SystemDescription.h"
#include "host/Machine/VanticDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Host {

/// Its message is one line that names the file and the key.
using BadMachineException = ExceptionKind<"BadMachineException">;

/// What machine.json says.
struct MachineDescription {
    SystemDescription System;
    /// The installed package families besides the running one.
    std::vector<std::string> Packages;
    StoreDescription Store;
    std::optional<QexDescription> Qex;
    std::optional<VanticDescription> Vantic;
    std::vector<EndpointDescription> Endpoints;
    std::optional<std::string> DefaultEndpointId;
    std::vector<DisplayDescription> Displays;
    std::vector<GamepadDescription> Gamepads;
    std::vector<DecoderDescription> Decoders;
    /// Empty on a machine without an HDMI output that can be switched.
    std::vector<HdmiModeDescription> HdmiModes;
    /// Whether a process may run on when it would be suspended.
    bool ExtendedExecution = true;

    /// Unknown keys, wrong types and repeated ids raise `BadMachineException`.
    static MachineDescription Parse(std::string_view json);

    /// Null when there is none; it need not be plugged.
    const EndpointDescription* FindEndpoint(std::string_view id) const;

    /// The endpoint that is named as the default, and while that is away the first that is plugged; or null.
    const EndpointDescription* DefaultEndpoint() const;

    /// A text that differs when other hardware is behind the endpoint, or another display on it.
    std::string HardwareOf(const EndpointDescription& endpoint) const;
};

} // namespace Orvex::Host
