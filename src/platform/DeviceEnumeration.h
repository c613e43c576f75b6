#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Interface.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(DeviceInformationKind, Unknown, DeviceInterface, DeviceContainer, Device, DeviceInterfaceClass,
                        AssociationEndpoint, AssociationEndpointContainer, AssociationEndpointService, DevicePanel)

/// A property that was asked for and that the device does not have is there, as `std::monostate`.
using DeviceProperty = std::variant<std::monostate, bool, std::uint32_t, std::string, Guid, std::vector<std::string>>;
using DeviceProperties = std::map<std::string, DeviceProperty, std::less<>>;
using DevicePropertyKeys = std::initializer_list<std::string_view>;

namespace DevicePropertyKey {

inline constexpr std::string_view ContainerId = "System.Devices.ContainerId";
inline constexpr std::string_view DeviceInstanceId = "System.Devices.DeviceInstanceId";
inline constexpr std::string_view HardwareIds = "System.Devices.HardwareIds";
inline constexpr std::string_view InterfaceClassGuid = "System.Devices.InterfaceClassGuid";
inline constexpr std::string_view InterfaceEnabled = "System.Devices.InterfaceEnabled";
inline constexpr std::string_view Parent = "System.Devices.Parent";
inline constexpr std::string_view Present = "System.Devices.Present";
inline constexpr std::string_view AudioEndpointFormFactor = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},0";
inline constexpr std::string_view AudioEndpointPhysicalSpeakers = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},3";
inline constexpr std::string_view AudioEndpointGuid = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},4";

} // namespace DevicePropertyKey

/// Values as a selector spells them.
namespace DeviceSelectorValue {

inline constexpr std::string_view True = "System.StructuredQueryType.Boolean#True";
inline constexpr std::string_view False = "System.StructuredQueryType.Boolean#False";
inline constexpr std::string_view AudioRenderInterfaceClass = "{e6327cad-dcec-4949-ae8a-991e976a79d2}";

} // namespace DeviceSelectorValue

struct DeviceRecord {
    std::string Id;
    std::string Name;
    DeviceProperties Properties;

    bool operator==(const DeviceRecord&) const = default;
};

struct DeviceRecordUpdate {
    std::string Id;
    DeviceProperties Properties;
};

/// Once started, reports every interface that matches as added, then `EnumerationCompleted`, then each change. The
/// events arrive in order, one at a time, on a thread of the platform.
class IDeviceWatcher : public Interface {
public:
    virtual Event<DeviceRecord>& Added() = 0;
    virtual Event<DeviceRecordUpdate>& Removed() = 0;
    virtual Event<>& EnumerationCompleted() = 0;
    virtual Event<>& Stopped() = 0;

    /// Fails unless the watcher is new or has reported `Stopped`.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// A selector is made of `key:=value` terms, AND, OR and parentheses.
class IDeviceEnumeration : public Interface {
public:
    virtual std::vector<DeviceRecord> FindAllAsync(std::string_view selector, DevicePropertyKeys properties,
                                                   DeviceInformationKind kind) = 0;

    /// Fails for an id that no record of that kind has.
    virtual DeviceRecord CreateFromIdAsync(std::string_view id, DevicePropertyKeys properties,
                                           DeviceInformationKind kind) = 0;

    /// Watches device interfaces.
    virtual std::unique_ptr<IDeviceWatcher> CreateWatcher(std::string_view selector) = 0;
};

} // namespace Orvex::Platform
