#include "host/StandIns/Qex/QexListeners.h"

#include "host/StandIns/Qex/QexChannel.h"

#include <algorithm>
#include <functional>

namespace Orvex::Host {
namespace {

using Platform::IQEXEvent;
using Platform::IQEXEvent_Game;
using Platform::IQEXEvent_Manager2;

/// The default endpoint's place in the driver's list; -1 without one.
std::int32_t DefaultEndpointIndex(const MachineDescription& machine) {
    const auto endpoints = QexChannel::Endpoints(machine);
    const auto endpoint = std::ranges::find(endpoints, machine.DefaultEndpoint());
    return endpoint != endpoints.end() ? static_cast<std::int32_t>(endpoint - endpoints.begin()) : -1;
}

std::string_view DefaultEndpointId(const MachineDescription& machine) {
    const auto* endpoint = machine.DefaultEndpoint();
    return endpoint ? std::string_view(endpoint->Id) : "";
}

} // namespace

void QexListeners::Clear() {
    decltype(_callbacks) none;
    const std::lock_guard lock(_mutex);
    _callbacks.swap(none);
}

void QexListeners::Announce(const QexDescription& driver, const QexSettings& before, const QexSettings& after) const {
    const auto tell = [&](auto method, auto setting, const auto&... arguments) {
        if (const auto& value = std::invoke(setting, after, arguments...);
            value != std::invoke(setting, before, arguments...)) {
            _call(method, value);
        }
    };
    tell(&IQEXEvent::OnOrvexEnableChanged, &QexSettings::EnabledOn, driver);
    tell(&IQEXEvent::OnActiveProfileChanged, &QexSettings::ProfileOn, driver);
    tell(&IQEXEvent::OnSurroundVirtualizerEnableChanged, &QexSettings::SurroundVirtualizer);
    tell(&IQEXEvent::OnDialogEnhancerEnableChanged, &QexSettings::DialogEnhancer);
    tell(&IQEXEvent::OnVolumeLevelerEnableChanged, &QexSettings::VolumeLeveler);
    tell(&IQEXEvent::OnGEQLevelsChanged, &QexSettings::Geq);
    tell(&IQEXEvent_Manager2::OnActiveSubProfileChanged, &QexSettings::SubProfileOn, driver);
    tell(&IQEXEvent_Manager2::OnIEQChanged, &QexSettings::Ieq);
    tell(&IQEXEvent_Manager2::OnSurroundVirtualizerValueChanged, &QexSettings::SurroundVirtualizerValue);
    tell(&IQEXEvent_Manager2::OnDialogEnhancerValueChanged, &QexSettings::DialogEnhancerValue);
    tell(&IQEXEvent_Manager2::OnVolumeLevelerValueChanged, &QexSettings::VolumeLevelerValue);
    tell(&IQEXEvent_Manager2::OnSubProfileDirtyChanged, &QexSettings::IsSoundChanged);
    tell(&IQEXEvent_Manager2::OnAutoSwitchEnableChanged, &QexSettings::AutoSwitch);
    tell(&IQEXEvent_Game::OnRadarEnableChanged, &QexSettings::Radar);
    tell(&IQEXEvent_Game::OnRadarSizeChanged, &QexSettings::RadarSize);
    tell(&IQEXEvent_Game::OnRadarTransparencyChanged, &QexSettings::RadarTransparency);

    if (after.RadarPosition != before.RadarPosition) {
        _call(&IQEXEvent_Game::OnRadarPositionChanged, after.RadarPosition[0], after.RadarPosition[1]);
    }
    for (const auto& entry : after.Volumes) {
        if (std::ranges::count(before.Volumes, entry) == 0) {
            _call(&IQEXEvent_Manager2::OnEndpointMasterVolumeLevelChanged, entry.first, entry.second);
        }
    }
    for (const auto& entry : after.Properties) {
        if (std::ranges::count(before.Properties, entry) == 0) {
            _call(&IQEXEvent_Manager2::OnPropertyChanged, entry.first);
        }
    }
}

void QexListeners::Announce(const MachineDescription& before, const MachineDescription& after) const {
    const bool isRunning = after.Qex && after.Qex->Running;
    if (isRunning != (before.Qex && before.Qex->Running)) {
        _call(&IQEXEvent::OnAPIStatusChanged, isRunning ? 1 : 0);
    }
    if (!isRunning) {
        return;
    }
    if (before.Qex && after.Qex->DeviceMode != before.Qex->DeviceMode) {
        _call(&IQEXEvent::OnDeviceModeChanged, after.Qex->DeviceMode);
    }
    if (DefaultEndpointId(after) != DefaultEndpointId(before)) {
        _call(&IQEXEvent::OnDefaultEndpointChanged, DefaultEndpointIndex(after));
    }
}

} // namespace Orvex::Host
