#pragma once

#include <span>
#include <string_view>

namespace Orvex::Host {

struct ExampleMachine {
    std::string_view Name;
    std::string_view Json;
};

/// The files of machines/, built into the program. The first is the default.
std::span<const ExampleMachine> ExampleMachines();

} // namespace Orvex::Host
