#include "host/Machine/DeviceDescriptions.h"

#include "base/Json.h"
#include "base/Text.h"

namespace Orvex::Host {
namespace {

/// A speaker mask has a bit for each.
struct ChannelCount {
    static std::uint8_t Read(const JsonReader& reader) { return static_cast<std::uint8_t>(reader.Integer(0, 32)); }
};

constexpr auto ENDPOINT_FIELDS = std::tuple{
    Field{"id", &EndpointDescription::Id, Presence::Required}.Via<Form::Id>(),
    Field{"name", &EndpointDescription::Name},
    Field{"hardwareId", &EndpointDescription::HardwareId},
    Field{"parentId", &EndpointDescription::ParentId},
    Field{"formFactor", &EndpointDescription::FormFactor},
    Field{"channels", &EndpointDescription::Channels}.Via<ChannelCount>(),
    Field{"plugged", &EndpointDescription::Plugged},
    Field{"qex", &EndpointDescription::Qex},
    Field{"spatial", &EndpointDescription::Spatial},
    Field{"zorp", &EndpointDescription::Zorp},
    Field{"format", &EndpointDescription::Format}.Via<Form::FormatName>(),
    Field{"refuses", &EndpointDescription::Refuses}.Via<Form::FormatNames>(),
};

} // namespace

void EndpointDescription::ReadJson(const JsonReader& reader) {
    ReadFields(reader, *this, ENDPOINT_FIELDS);
    EndpointGuid = "{" + Guid::FromName("endpoint " + Id).ToString() + "}";
    ContainerId = Guid::FromName("container " + Id);
    if (!reader.Member("name")) {
        Name = Id;
    }
    if (!reader.Member("hardwareId")) {
        HardwareId = R"(HDAUDIO\FUNC_01&VEN_0000&DEV_0000\)" + ToUpper(ContainerId.ToString());
    }
}

} // namespace Orvex::Host
