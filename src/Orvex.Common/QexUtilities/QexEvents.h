#pragma once

#include "base/Event.h"
#include "platform/QexCallbacks.h"

// The relays: each raises the component's callbacks as events, at once and on the component's thread.
namespace Orvex::Common::QexUtilities {

class QexEvents final : public Platform::IQEXEvent {
public:
    Event<bool> OrvexEnableChanged;
    Event<std::int32_t> ActiveProfileChanged;
    Event<std::int32_t> SurroundVirtualizerEnableChanged;
    Event<std::int32_t> DialogEnhancerEnableChanged;
    Event<std::int32_t> VolumeLevelerEnableChanged;
    Event<std::int32_t> BassEnhancerEnableChanged;
    Event<std::vector<std::int32_t>> GEQLevelsChanged;
    Event<std::int32_t> DefaultEndpointChanged;
    Event<std::int32_t, bool> ActiveEndpointChanged;
    Event<std::int32_t> DeviceModeChanged;
    Event<std::int32_t> APIStatusChanged;

    void OnOrvexEnableChanged(bool enable) override { OrvexEnableChanged.Raise(enable); }
    void OnActiveProfileChanged(std::int32_t profile) override { ActiveProfileChanged.Raise(profile); }
    void OnSurroundVirtualizerEnableChanged(std::int32_t enable) override {
        SurroundVirtualizerEnableChanged.Raise(enable);
    }
    void OnDialogEnhancerEnableChanged(std::int32_t enable) override { DialogEnhancerEnableChanged.Raise(enable); }
    void OnVolumeLevelerEnableChanged(std::int32_t enable) override { VolumeLevelerEnableChanged.Raise(enable); }
    void OnBassEnhancerEnableChanged(std::int32_t enable) override { BassEnhancerEnableChanged.Raise(enable); }
    void OnGEQLevelsChanged(const std::vector<std::int32_t>& levels) override { GEQLevelsChanged.Raise(levels); }
    void OnDefaultEndpointChanged(std::int32_t endpoint) override { DefaultEndpointChanged.Raise(endpoint); }
    void OnActiveEndpointChanged(std::int32_t endpoint, bool isActive) override {
        ActiveEndpointChanged.Raise(endpoint, isActive);
    }
    void OnDeviceModeChanged(std::int32_t mode) override { DeviceModeChanged.Raise(mode); }
    void OnAPIStatusChanged(std::int32_t status) override { APIStatusChanged.Raise(status); }
};

class QexManagerEvents final : public Platform::IQEXEvent_Manager2 {
public:
    Event<std::int32_t> ActiveSubProfileChanged;
    Event<> SubProfileReset;
    Event<std::int32_t> IEQChanged;
    Event<float> SurroundVirtualizerValueChanged;
    Event<float> DialogEnhancerValueChanged;
    Event<float> VolumeLevelerValueChanged;
    Event<bool> SubProfileDirtyChanged;
    Event<bool> AutoSwitchEnableChanged;
    Event<std::string, std::int32_t> EndpointVolumeChanged;
    Event<std::int32_t> DeviceStateChanged;
    Event<std::string> PropertyChanged;

    void OnActiveSubProfileChanged(std::int32_t subProfile) override { ActiveSubProfileChanged.Raise(subProfile); }
    void OnSubProfileReset() override { SubProfileReset.Raise(); }
    void OnIEQChanged(std::int32_t preset) override { IEQChanged.Raise(preset); }
    void OnSurroundVirtualizerValueChanged(float value) override { SurroundVirtualizerValueChanged.Raise(value); }
    void OnDialogEnhancerValueChanged(float value) override { DialogEnhancerValueChanged.Raise(value); }
    void OnVolumeLevelerValueChanged(float value) override { VolumeLevelerValueChanged.Raise(value); }
    void OnSubProfileDirtyChanged(bool isDirty) override { SubProfileDirtyChanged.Raise(isDirty); }
    void OnAutoSwitchEnableChanged(bool enable) override { AutoSwitchEnableChanged.Raise(enable); }
    void OnEndpointMasterVolumeLevelChanged(const std::string& endpointGuid, std::int32_t volume) override {
        EndpointVolumeChanged.Raise(endpointGuid, volume);
    }
    void OnDeviceStateChanged(std::int32_t state) override { DeviceStateChanged.Raise(state); }
    void OnPropertyChanged(const std::string& key) override { PropertyChanged.Raise(key); }
};

class QexSpatialEvents final : public Platform::IQEXEvent_Spatial {
public:
    Event<std::int32_t> SpatialAudioStatusChanged;

    void OnSpatialAudioStatusChanged(std::int32_t status) override { SpatialAudioStatusChanged.Raise(status); }
};

class QexGameEvents final : public Platform::IQEXEvent_Game {
public:
    Event<std::int32_t, std::string> HotkeyChanged;
    Event<bool> RadarEnableChanged;
    Event<float> RadarSizeChanged;
    Event<float> RadarTransparencyChanged;
    Event<float, float> RadarPositionChanged;

    void OnHotkeyChanged(std::int32_t action, const std::string& keys) override { HotkeyChanged.Raise(action, keys); }
    void OnRadarEnableChanged(bool enable) override { RadarEnableChanged.Raise(enable); }
    void OnRadarSizeChanged(float size) override { RadarSizeChanged.Raise(size); }
    void OnRadarTransparencyChanged(float transparency) override { RadarTransparencyChanged.Raise(transparency); }
    void OnRadarPositionChanged(float x, float y) override { RadarPositionChanged.Raise(x, y); }
};

} // namespace Orvex::Common::QexUtilities
