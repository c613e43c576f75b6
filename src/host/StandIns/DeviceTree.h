#pragma once

#include "host/Machine/MachineDescription.h"
#include "platform/DeviceEnumeration.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Host {

inline constexpr std::string_view DISPLAY_MONITOR_INTERFACE_CLASS = "{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";

/// Selects the enabled interfaces of a class.
std::string InterfaceSelector(std::string_view interfaceClass);

/// Never the id of an endpoint, which may well be named like its display.
std::string InterfaceIdOf(const DisplayDescription& display);

/// The device records of one description. An endpoint is an interface, the device that it belongs to and that device's
/// parent; a display is an interface and a device. Any thread may use it.
class DeviceTree {
public:
    struct Node {
        /// With all of its properties.
        Platform::DeviceRecord Record;
        /// Differs between two descriptions in which the same id stands for different hardware.
        std::string Hardware;

        /// The record with exactly these properties.
        Platform::DeviceRecord With(Platform::DevicePropertyKeys keys) const;
    };
    using Nodes = std::vector<const Node*>;

    /// A device that only the earlier tree has stays known as not present: the module holds on to an endpoint for a
    /// moment after it has gone, and asks about its device.
    explicit DeviceTree(const MachineDescription& machine, const DeviceTree* earlier = nullptr);

    /// In the order of the description.
    Nodes Select(std::string_view selector, Platform::DeviceInformationKind kind) const;

    /// Null when there is none. A device's id matches in any letter case.
    const Node* Find(std::string_view id, Platform::DeviceInformationKind kind) const;

private:
    /// The records of one kind.
    struct Table {
        std::map<std::string, Node, std::less<>> ById;
        Nodes InOrder;
        // Requests send the same few selectors over and over. Guarded by `_selectionsMutex`.
        mutable std::map<std::string, Nodes, std::less<>> Selections;

        void Add(std::string key, Node node);
    };

    void _addEndpoint(const EndpointDescription& endpoint, const MachineDescription& machine);
    void _addDisplay(const DisplayDescription& display, const MachineDescription& machine);
    void _keepDepartedDevices(const DeviceTree& earlier);
    void _addDevice(Platform::DeviceRecord record);
    const Table* _tableOf(Platform::DeviceInformationKind kind) const;

    Table _interfaces;
    Table _devices;
    mutable std::mutex _selectionsMutex;
};

} // namespace Orvex::Host
