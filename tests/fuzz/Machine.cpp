// The input is machine.json.

#include "fuzz/Harness.h"
#include "host/Machine/MachineDescription.h"

namespace Orvex::Fuzz {

void Feed(std::string_view input) {
    Accepts([&] {
        const auto machine = Host::MachineDescription::Parse(input);
        if (const auto* endpoint = machine.DefaultEndpoint()) {
            Check(machine.FindEndpoint(endpoint->Id) == endpoint, "An id names one endpoint");
        }
    });
}

} // namespace Orvex::Fuzz
