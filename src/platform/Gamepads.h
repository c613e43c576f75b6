#pragma once

#include "base/Event.h"
#include "base/Interface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvex::Platform {

struct RawGameController {
    std::uint16_t HardwareVendorId = 0;
    std::uint16_t HardwareProductId = 0;

    bool operator==(const RawGameController&) const = default;
};

struct Gamepad {
    std::optional<RawGameController> RawController;

    bool operator==(const Gamepad&) const = default;
};

class IGamepads : public Interface {
public:
    /// Those that are connected now.
    virtual std::vector<Gamepad> Gamepads() const = 0;

    virtual Event<Gamepad>& GamepadAdded() = 0;
    virtual Event<Gamepad>& GamepadRemoved() = 0;
};

} // namespace Orvex::Platform
