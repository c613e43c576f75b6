#pragma once

#include "base/Interface.h"

#include <cstdint>
#include <string>
#include <vector>

// How the Qex processing component tells of changes. It calls on any thread.
namespace Orvex::Platform {

class IQEXEvent : public Interface {
public:
    virtual void OnOrvexEnableChanged(bool enable) = 0;
    virtual void OnActiveProfileChanged(std::int32_t profile) = 0;
    virtual void OnSurroundVirtualizerEnableChanged(std::int32_t enable) = 0;
    virtual void OnDialogEnhancerEnableChanged(std::int32_t enable) = 0;
    virtual void OnVolumeLevelerEnableChanged(std::int32_t enable) = 0;
    virtual void OnBassEnhancerEnableChanged(std::int32_t enable) = 0;
    virtual void OnGEQLevelsChanged(const std::vector<std::int32_t>& levels) = 0;
    virtual void OnActiveEndpointChanged(std::int32_t endpoint, bool isActive) = 0;
    virtual void OnDefaultEndpointChanged(std::int32_t endpoint) = 0;
    virtual void OnDeviceModeChanged(std::int32_t mode) = 0;
    virtual void OnAPIStatusChanged(std::int32_t status) = 0;
};

class IQEXEvent_Manager2 : public Interface {
public:
    virtual void OnActiveSubProfileChanged(std::int32_t subProfile) = 0;
    virtual void OnSubProfileReset() = 0;
    virtual void OnIEQChanged(std::int32_t preset) = 0;
    virtual void OnSurroundVirtualizerValueChanged(float value) = 0;
    virtual void OnDialogEnhancerValueChanged(float value) = 0;
    virtual void OnVolumeLevelerValueChanged(float value) = 0;
    virtual void OnSubProfileDirtyChanged(bool isDirty) = 0;
    virtual void OnAutoSwitchEnableChanged(bool enable) = 0;
    virtual void OnEndpointMasterVolumeLevelChanged(const std::string& endpointGuid, std::int32_t volume) = 0;
    virtual void OnDeviceStateChanged(std::int32_t state) = 0;
    virtual void OnPropertyChanged(const std::string& key) = 0;
};

class IQEXEvent_Spatial : public Interface {
public:
    virtual void OnSpatialAudioStatusChanged(std::int32_t status) = 0;
};

class IQEXEvent_Game : public Interface {
public:
    virtual void OnHotkeyChanged(std::int32_t action, const std::string& keys) = 0;
    virtual void OnRadarEnableChanged(bool enable) = 0;
    virtual void OnRadarSizeChanged(float size) = 0;
    virtual void OnRadarTransparencyChanged(float transparency) = 0;
    virtual void OnRadarPositionChanged(float x, float y) = 0;
};

} // namespace Orvex::Platform
