#pragma once

#include "base/Interface.h"
#include "platform/ComponentVersion.h"
#include "platform/EndpointFormFactor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvex::Platform {

class IQEXEvent;
class IQEXEvent_Game;
class IQEXEvent_Manager2;
class IQEXEvent_Spatial;

/// The failures of the closed components that have a meaning of their own.
namespace RpcError {
inline constexpr auto SERVICE_NOT_AVAILABLE = static_cast<std::int32_t>(0x800706BA);
inline constexpr auto HELD_BY_TUNING_TOOL = static_cast<std::int32_t>(0x88999995);
inline constexpr auto SET_FUNCTION_NOT_AVAILABLE = static_cast<std::int32_t>(0x88999998);
} // namespace RpcError

struct QexEndpointData {
    std::string Name;
    EndpointFormFactor FormFactor{};
    bool IsOffloaded = false;
    bool IsDefault = false;
};

struct QexPeripheralData {
    std::string Brand;
    std::string Model;
    std::string Bitmap;
};

/// A client of the Qex processing component. Any thread may call it; every call but the opening needs an open
/// connection. A failure is a `ComException`.
class IOrvexQEX : public Interface {
public:
    /// The profile under which all custom profiles go; the sub-profile tells them apart.
    static constexpr std::int32_t CUSTOM_PROFILE = 4;
    static constexpr std::int32_t LAST_PROFILE = 5;
    /// In place of an endpoint's index.
    static constexpr std::int32_t ACTIVE_ENDPOINT = -1;

    /// Zero when the connection is open, else a failure code.
    virtual std::int64_t OpenRPCEndpoint() = 0;
    virtual void CloseRPCEndpoint() = 0;
    /// Tells the component who the client is, by a GUID in braces.
    virtual bool Initialize(std::string_view clientId) = 0;

    virtual ComponentVersion GetVersionNumber() = 0;
    virtual std::string SKU() = 0;
    virtual std::string TuningVersion() = 0;
    virtual std::string TuningDate() = 0;
    virtual std::string OperatorInfo() = 0;
    /// The tuning JSON.
    virtual std::string ContentProcessingParams() = 0;

    virtual bool OrvexEnable() = 0;
    virtual void SetOrvexEnable(bool enable) = 0;
    virtual std::int32_t ActiveProfile() = 0;
    virtual void SetActiveProfile(std::int32_t profile) = 0;
    virtual std::int32_t ActiveSubProfile() = 0;
    virtual void SetActiveSubProfile(std::int32_t subProfile) = 0;
    virtual bool SubProfileDirty() = 0;
    virtual void ResetSubProfile() = 0;
    virtual bool IsShowAutoSwitch() = 0;
    virtual bool AutoSwitchEnable() = 0;
    virtual void SetAutoSwitchEnable(bool enable) = 0;

    virtual std::int32_t IEQ() = 0;
    virtual void SetIEQ(std::int32_t preset) = 0;
    virtual void ResetIEQ() = 0;
    virtual std::vector<std::int32_t> GEQLevels() = 0;
    virtual void SetGEQLevels(const std::vector<std::int32_t>& levels) = 0;
    virtual std::int32_t GetGEQMaximumRange() = 0;

    // Anything but zero is on.
    virtual std::int32_t SurroundVirtualizerEnable() = 0;
    virtual void SetSurroundVirtualizerEnable(std::int32_t enable) = 0;
    virtual std::int32_t DialogEnhancerEnable() = 0;
    virtual void SetDialogEnhancerEnable(std::int32_t enable) = 0;
    virtual std::int32_t VolumeLevelerEnable() = 0;
    virtual void SetVolumeLevelerEnable(std::int32_t enable) = 0;

    virtual float SurroundVirtualizerValue() = 0;
    virtual void SetSurroundVirtualizerValue(float value) = 0;
    virtual float DialogEnhancerValue() = 0;
    virtual void SetDialogEnhancerValue(float value) = 0;
    virtual float VolumeLevelerValue() = 0;
    virtual void SetVolumeLevelerValue(float value) = 0;

    virtual bool RadarEnable() = 0;
    virtual void SetRadarEnable(bool enable) = 0;
    virtual std::pair<float, float> GetRadarPosition() = 0;
    virtual void SetRadarPosition(float x, float y) = 0;
    virtual float RadarSize() = 0;
    virtual void SetRadarSize(float size) = 0;
    virtual float RadarTransparency() = 0;
    virtual void SetRadarTransparency(float transparency) = 0;
    virtual std::int32_t RadarSkin() = 0;
    virtual void SetRadarSkin(std::int32_t skin) = 0;
    virtual std::string DefaultUITheme() = 0;

    virtual std::int32_t DeviceMode() = 0;
    virtual std::int32_t DeviceModeCount() = 0;
    virtual std::string GetDeviceModeName(std::int32_t index) = 0;
    virtual std::string GetDeviceModeIcon(std::int32_t index) = 0;

    virtual std::int32_t EndpointCount() = 0;
    virtual QexEndpointData GetEndpointData(std::int32_t index) = 0;
    virtual bool IsQexEndpoint(std::string_view endpointGuid) = 0;

    virtual std::int32_t PeripheralCount() = 0;
    virtual QexPeripheralData GetPeripheralData(std::int32_t index) = 0;
    virtual std::int32_t GetSelectedPeripheral(std::int32_t endpoint) = 0;
    virtual void SelectPeripheral(std::int32_t endpoint, std::int32_t index) = 0;

    // The string channel. The parameter of the second pair is an endpoint's GUID.
    virtual std::string GetProperty(std::string_view key) = 0;
    virtual void SetProperty(std::string_view key, std::string_view value) = 0;
    virtual std::string GetPropertyEx(std::string_view key, std::string_view parameter) = 0;
    virtual void SetPropertyEx(std::string_view key, std::string_view parameter, std::string_view value) = 0;

    // One callback of each kind at a time.
    virtual void RegisterCallback(std::shared_ptr<IQEXEvent> callback) = 0;
    virtual void UnregisterCallback() = 0;
    virtual void RegisterCallback_Manager2(std::shared_ptr<IQEXEvent_Manager2> callback) = 0;
    virtual void UnregisterCallback_Manager2() = 0;
    virtual void RegisterCallback_Game(std::shared_ptr<IQEXEvent_Game> callback) = 0;
    virtual void UnregisterCallback_Game() = 0;
    virtual void RegisterCallback_Spatial(std::shared_ptr<IQEXEvent_Spatial> callback) = 0;
    virtual void UnregisterCallback_Spatial() = 0;
};

class IQexComponent : public Interface {
public:
    /// A new client, not yet connected. There is one also on a machine without the driver.
    virtual std::shared_ptr<IOrvexQEX> Create() = 0;
};

} // namespace Orvex::Platform
