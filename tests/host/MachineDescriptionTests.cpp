/*
 * Parses machine descriptions from JSON text and checks what comes of them: a default endpoint, or
 * a BadMachineException that names the culprit. No platform is installed, so a parsed description
 * can be edited directly and asked again.
 */
#include "host/Machine/ExampleMachines.h"
#include "host/Machine/MachineDescription.h"

#include <gmock/gmock.h>

namespace Orvex::Host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MachineDescription, EveryExampleHasADefaultEndpoint) {
    for (const auto& example : ExampleMachines()) {
        EXPECT_TRUE(MachineDescription::Parse(example.Json).DefaultEndpoint()) << example.Name;
    }
}

TEST(MachineDescription, AMistakeIsRefusedByItsKey) {
    // A nested key is given by its full path, with indexes from 0: "off" is accepted, so "loud" is
    // refused as refuses[1]. Keys are case-sensitive. Of two equal ids the second is blamed. A
    // missing id has no path of its own, so the message gives that of its object.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sytem": {}})", "'sytem'"},
        {R"({"System": {}})", "'System'"},
        {R"({"system": {"online": "true"}})", "'system.online'"},
        {R"({"system": {"osVersion": "10.0"}})", "'system.osVersion'"},
        {R"({"qex": {"failure": "broken"}})", "'qex.failure'"},
        {R"({"qex": {"properties": {"operator": 1}}})", "'qex.properties.operator'"},
        {R"({"endpoints": [{"name": "a"}]})", "'id' not found in JSON. Path 'endpoints[0]'"},
        {R"({"endpoints": [{"id": "a"}, {"id": "a"}]})", "'endpoints[1].id'"},
        {R"({"endpoints": [{"id": "a", "formFactor": "Horn"}]})", "'endpoints[0].formFactor'"},
        {R"({"endpoints": [{"id": "a", "channels": -1}]})", "'endpoints[0].channels'"},
        {R"({"endpoints": [{"id": "a", "refuses": ["off", "loud"]}]})", "'endpoints[0].refuses[1]'"},
        {R"({"displays": [{"id": "a", "edid": "0ff"}]})", "'displays[0].edid'"},
        {R"({"gamepads": [{"vid": "10000"}]})", "'gamepads[0].vid'"},
        {R"({"endpoints": )", "machine.json: parse error at line 1"},
    };
    for (const auto& [json, key] : cases) {
        // The text is copied into the lambda under a new name, as the matcher calls it to see the
        // exception.
        EXPECT_THAT([text = json] { MachineDescription::Parse(text); },
                    ThrowsMessage<BadMachineException>(HasSubstr(key)));
    }
}

TEST(MachineDescription, TheFirstPluggedEndpointStandsInForAnUnpluggedDefault) {
    auto machine = MachineDescription::Parse(
        R"({"endpoints": [{"id": "a", "plugged": false}, {"id": "b"}, {"id": "c"}], "defaultEndpoint": "c"})");
    EXPECT_EQ(machine.DefaultEndpoint()->Id, "c");
    // With c unplugged the search starts from the front: a is unplugged too, so b is taken.
    machine.Endpoints[2].Plugged = false;
    EXPECT_EQ(machine.DefaultEndpoint()->Id, "b");
    // Without a configured id there is no default at all, although b is still plugged in.
    machine.DefaultEndpointId.reset();
    EXPECT_EQ(machine.DefaultEndpoint(), nullptr);
}

} // namespace
} // namespace Orvex::Host
