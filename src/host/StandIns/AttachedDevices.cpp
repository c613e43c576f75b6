#include "host/StandIns/AttachedDevices.h"

#include "base/BindWeak.h"
#include "base/UnhandledFailure.h"
#include "host/StandIns/DeviceTree.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

using Platform::AudioDeviceRole;
using Platform::Gamepad;

// A machine without a default endpoint gives an empty id, so OnMachineChanged treats gaining or
// losing the endpoint like any other change of id.
std::string DefaultIdOf(const MachineDescription& machine) {
    const auto* const endpoint = machine.DefaultEndpoint();
    return endpoint ? endpoint->Id : std::string();
}

std::vector<Gamepad> GamepadsOf(const MachineDescription& machine) {
    std::vector<Gamepad> gamepads;
    gamepads.reserve(machine.Gamepads.size());
    for (const auto& gamepad : machine.Gamepads) {
        gamepads.push_back({Platform::RawGameController{gamepad.Vid, gamepad.Pid}});
    }
    return gamepads;
}

/// Two of a kind count as two.
std::vector<Gamepad> Without(std::vector<Gamepad> gamepads, const std::vector<Gamepad>& others) {
    // Each entry of `others` takes away at most one equal gamepad. With two equal pads before and
    // one after, one remains and a single removal is raised; an entry with no match changes
    // nothing.
    for (const auto& other : others) {
        if (const auto same = std::ranges::find(gamepads, other); same != gamepads.end()) {
            gamepads.erase(same);
        }
    }
    return gamepads;
}

class MediaDevices final : public Platform::IMediaDevices {
public:
    explicit MediaDevices(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    Event<Platform::DefaultAudioDeviceChangedEventArgs>& DefaultAudioRenderDeviceChanged() override { return _changed; }

    std::string GetAudioRenderSelector() const override {
        return InterfaceSelector(Platform::DeviceSelectorValue::AudioRenderInterfaceClass);
    }

    std::string GetDefaultAudioRenderId(AudioDeviceRole /*role*/) const override {
        // The description lives until the end of this statement, by which time the id has been
        // copied into the result.
        return DefaultIdOf(*_machine->Description());
    }

    void OnMachineChanged(const MachineDescription& before, const MachineDescription& after) {
        // Only the id counts: a change to the machine that leaves the default endpoint's id as it
        // was raises nothing.
        if (const auto id = DefaultIdOf(after); id != DefaultIdOf(before)) {
            for (const auto role : {AudioDeviceRole::Default, AudioDeviceRole::Communications}) {
                // Guarded one role at a time, so that a handler that fails for the first does not
                // keep the second from being raised. The gamepad events below follow the same
                // pattern.
                RunGuarded([&] { _changed.Raise({id, role}); });
            }
        }
    }

private:
    std::shared_ptr<Machine> _machine;
    Event<Platform::DefaultAudioDeviceChangedEventArgs> _changed;
};

class DisplayMonitors final : public Platform::IDisplayMonitors {
public:
    explicit DisplayMonitors(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::string GetDeviceSelector() const override { return _selector; }

    std::optional<Platform::DisplayMonitor> FromInterfaceIdAsync(std::string_view interfaceId) const override {
        // Held in a local because `display` points into it, and the machine may get a new
        // description during the search.
        const auto machine = _machine->Description();
        const auto display = std::ranges::find(machine->Displays, interfaceId, InterfaceIdOf);
        if (display == machine->Displays.end()) {
            return std::nullopt;
        }
        return Platform::DisplayMonitor{display->Adapter, display->Edid};
    }

private:
    std::shared_ptr<Machine> _machine;
    std::string _selector = InterfaceSelector(DISPLAY_MONITOR_INTERFACE_CLASS);
};

class GameControllers final : public Platform::IGamepads {
public:
    explicit GameControllers(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::vector<Gamepad> Gamepads() const override { return GamepadsOf(*_machine->Description()); }
    Event<Gamepad>& GamepadAdded() override { return _added; }
    Event<Gamepad>& GamepadRemoved() override { return _removed; }

    void OnMachineChanged(const MachineDescription& before, const MachineDescription& after) {
        // Removals come first: when one pad is swapped for another, handlers hear that the old one
        // has gone before they hear of the new one.
        for (const auto& gamepad : Without(GamepadsOf(before), GamepadsOf(after))) {
            RunGuarded([&] { _removed.Raise(gamepad); });
        }
        for (const auto& gamepad : Without(GamepadsOf(after), GamepadsOf(before))) {
            RunGuarded([&] { _added.Raise(gamepad); });
        }
    }

private:
    std::shared_ptr<Machine> _machine;
    Event<Gamepad> _added;
    Event<Gamepad> _removed;
};

template <class StandIn>
std::shared_ptr<StandIn> MakeFollowing(const std::shared_ptr<Machine>& machine) {
    auto standIn = std::make_shared<StandIn>(machine);
    machine->Changed.Subscribe(BindWeak(std::weak_ptr(standIn), &StandIn::OnMachineChanged));
    return standIn;
}

} // namespace

std::shared_ptr<Platform::IMediaDevices> CreateMediaDevices(const HostContext& context) {
    return MakeFollowing<MediaDevices>(context.Machine);
}

std::shared_ptr<Platform::IDisplayMonitors> CreateDisplayMonitors(const HostContext& context) {
    return std::make_shared<DisplayMonitors>(context.Machine);
}

std::shared_ptr<Platform::IGamepads> CreateGamepads(const HostContext& context) {
    return MakeFollowing<GameControllers>(context.Machine);
}

} // namespace Orvex::Host
