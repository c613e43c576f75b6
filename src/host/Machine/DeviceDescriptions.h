#pragma once

#include "base/Field.h"
#include "base/Guid.h"
#include "host/Machine/ValueForms.h"
#include "platform/EndpointFormFactor.h"
#include "platform/SpatialAudioFormatSubtype.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Host {

/// An audio output.
struct EndpointDescription {
    std::string Id;
    /// The id, unless machine.json gives one.
    std::string Name;
    /// The instance id of the parent device; made up from the id, unless machine.json gives one.
    std::string HardwareId;
    /// The instance id of that device's own parent, such as the game controller that a headset is plugged into.
    std::optional<std::string> ParentId;
    Platform::EndpointFormFactor FormFactor = Platform::EndpointFormFactor::Speakers;
    std::uint8_t Channels = 2;
    bool Plugged = true;
    /// Whether the driver processes it.
    bool Qex = false;
    bool Spatial = true;
    /// Whether it has a property store.
    bool Zorp = true;
    // Subtypes: the format until another is set, and those that cannot be set.
    std::string Format{Platform::SpatialAudioFormatSubtype::Off};
    std::vector<std::string> Refuses;

    // Both follow from the id, so they are the same in every process. The endpoint's own GUID is in braces.
    std::string EndpointGuid;
    Guid ContainerId;

    void ReadJson(const JsonReader& reader);

    bool operator==(const EndpointDescription&) const = default;
};

struct DisplayDescription {
    std::string Id;
    std::string Name;
    /// The id of the endpoint whose container it shares.
    std::optional<std::string> Endpoint;
    std::string Adapter;
    std::vector<std::string> HardwareIds;
    Bytes Edid;

    static constexpr auto FIELDS = std::tuple{
        Field{"id", &DisplayDescription::Id, Presence::Required}.Via<Form::Id>(),
        Field{"name", &DisplayDescription::Name},
        Field{"endpoint", &DisplayDescription::Endpoint},
        Field{"adapter", &DisplayDescription::Adapter},
        Field{"hardwareIds", &DisplayDescription::HardwareIds},
        Field{"edid", &DisplayDescription::Edid}.Via<Form::HexBytes>(),
    };
};

struct GamepadDescription {
    std::uint16_t Vid = 0;
    std::uint16_t Pid = 0;

    static constexpr auto FIELDS = std::tuple{
        Field{"vid", &GamepadDescription::Vid}.Via<Form::UsbId>(),
        Field{"pid", &GamepadDescription::Pid}.Via<Form::UsbId>(),
    };

    bool operator==(const GamepadDescription&) const = default;
};

struct HdmiModeDescription {
    std::uint32_t Width = 1920;
    std::uint32_t Height = 1080;
    double RefreshRate = 60;
    bool LowLatency = false;
    /// The display lists the mode, but will not switch to it.
    bool Refused = false;

    static constexpr auto FIELDS = std::tuple{
        Field{"width", &HdmiModeDescription::Width},
        Field{"height", &HdmiModeDescription::Height},
        Field{"refreshRate", &HdmiModeDescription::RefreshRate},
        Field{"lowLatency", &HdmiModeDescription::LowLatency},
        Field{"refused", &HdmiModeDescription::Refused},
    };

    bool operator==(const HdmiModeDescription&) const = default;
};

struct DecoderDescription {
    std::string Name;
    std::string Subtype;

    static constexpr auto FIELDS = std::tuple{
        Field{"name", &DecoderDescription::Name},
        Field{"subtype", &DecoderDescription::Subtype},
    };
};

} // namespace Orvex::Host
