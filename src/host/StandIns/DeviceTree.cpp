#include "host/StandIns/DeviceTree.h"

#include "base/Format.h"
#include "base/Text.h"
#include "host/StandIns/DeviceSelector.h"
#include "platform/SpatialAudio.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

namespace Key = Platform::DevicePropertyKey;
using Platform::DeviceInformationKind;
using Platform::DeviceProperties;
using Platform::DeviceProperty;

constexpr std::size_t DEPARTED_DEVICES_KEPT = 64;

DeviceProperties PropertiesOf(std::initializer_list<std::pair<std::string_view, DeviceProperty>> properties) {
    return {properties.begin(), properties.end()};
}

std::uint32_t SpeakerMaskOf(std::uint8_t channels) {
    return static_cast<std::uint32_t>((std::uint64_t{1} << channels) - 1);
}

/// The instance id as it stands, then the model that it begins with: USB\VID_1234&PID_5678 of USB\VID_1234&PID_5678\7.
std::vector<std::string> HardwareIdsOf(const std::string& instanceId) {
    const auto modelEnd = instanceId.find('\\', instanceId.find('\\') + 1);
    return modelEnd == std::string::npos ? std::vector{instanceId}
                                         : std::vector{instanceId, instanceId.substr(0, modelEnd)};
}

} // namespace

std::string InterfaceSelector(std::string_view interfaceClass) {
    return Format(R"({}:="{}" AND {}:={})", Key::InterfaceClassGuid, interfaceClass, Key::InterfaceEnabled,
                  Platform::DeviceSelectorValue::True);
}

std::string InterfaceIdOf(const DisplayDescription& display) {
    return Format(R"(\\?\DISPLAY#{}#{})", display.Id, DISPLAY_MONITOR_INTERFACE_CLASS);
}

Platform::DeviceRecord DeviceTree::Node::With(Platform::DevicePropertyKeys keys) const {
    Platform::DeviceRecord record{Record.Id, Record.Name};
    for (const auto key : keys) {
        const auto found = Record.Properties.find(key);
        record.Properties.emplace(key, found == Record.Properties.end() ? DeviceProperty() : found->second);
    }
    return record;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the node is moved into the table, which the check misses
void DeviceTree::Table::Add(std::string key, Node node) {
    if (const auto [entry, isNew] = ById.try_emplace(std::move(key), std::move(node)); isNew) {
        InOrder.push_back(&entry->second);
    }
}

DeviceTree::DeviceTree(const MachineDescription& machine, const DeviceTree* earlier) {
    for (const auto& endpoint : machine.Endpoints) {
        _addEndpoint(endpoint, machine);
    }
    for (const auto& display : machine.Displays) {
        _addDisplay(display, machine);
    }
    // A console's optical output is a device without an interface: it is never listed, but may be asked about.
    if (machine.System.IsConsole()) {
        _addDevice(
            {std::string(Platform::OPTICAL_OUTPUT_DEVICE_ID), "Optical output", PropertiesOf({{Key::Present, true}})});
    }
    if (earlier) {
        _keepDepartedDevices(*earlier);
    }
}

DeviceTree::Nodes DeviceTree::Select(std::string_view selector, DeviceInformationKind kind) const {
    const auto* const table = _tableOf(kind);
    if (!table) {
        return {};
    }
    const std::lock_guard lock(_selectionsMutex);
    if (const auto known = table->Selections.find(selector); known != table->Selections.end()) {
        return known->second;
    }
    auto nodes = table->InOrder;
    std::erase_if(nodes, [&](const Node* node) { return !MatchesSelector(selector, node->Record.Properties); });
    table->Selections.emplace(selector, nodes);
    return nodes;
}

const DeviceTree::Node* DeviceTree::Find(std::string_view id, DeviceInformationKind kind) const {
    const auto* const table = _tableOf(kind);
    if (!table) {
        return nullptr;
    }
    const auto found = table == &_devices ? table->ById.find(ToUpper(id)) : table->ById.find(id);
    return found == table->ById.end() ? nullptr : &found->second;
}

void DeviceTree::_addEndpoint(const EndpointDescription& endpoint, const MachineDescription& machine) {
    const auto instanceId = R"(SWD\MMDEVAPI\{0.0.0.00000000}.)" + endpoint.EndpointGuid;
    auto properties = PropertiesOf({
        {Key::InterfaceClassGuid, std::string(Platform::DeviceSelectorValue::AudioRenderInterfaceClass)},
        {Key::InterfaceEnabled, endpoint.Plugged},
        {Key::DeviceInstanceId, instanceId},
        {Key::ContainerId, endpoint.ContainerId},
        {Key::AudioEndpointFormFactor, static_cast<std::uint32_t>(endpoint.FormFactor)},
        {Key::AudioEndpointPhysicalSpeakers, SpeakerMaskOf(endpoint.Channels)},
        {Key::AudioEndpointGuid, endpoint.EndpointGuid},
    });
    _interfaces.Add(endpoint.Id, {{endpoint.Id, endpoint.Name, std::move(properties)}, machine.HardwareOf(endpoint)});
    _addDevice({instanceId, endpoint.Name,
                PropertiesOf({
                    {Key::Parent, endpoint.HardwareId},
                    {Key::Present, endpoint.Plugged},
                    {Key::ContainerId, endpoint.ContainerId},
                })});

    // A sound card stays when its jack is emptied. Endpoints may share one; the first describes it.
    _addDevice({endpoint.HardwareId, endpoint.Name,
                PropertiesOf({
                    {Key::Parent, endpoint.ParentId ? DeviceProperty(*endpoint.ParentId) : DeviceProperty()},
                    {Key::Present, true},
                    {Key::HardwareIds, HardwareIdsOf(endpoint.HardwareId)},
                })});
}

void DeviceTree::_addDisplay(const DisplayDescription& display, const MachineDescription& machine) {
    const auto ownId = Guid::FromName("display " + display.Id);
    const auto* const endpoint = display.Endpoint ? machine.FindEndpoint(*display.Endpoint) : nullptr;
    const auto containerId = endpoint ? endpoint->ContainerId : ownId;
    const auto instanceId = "DISPLAY\\" + ownId.ToString();
    const auto interfaceId = InterfaceIdOf(display);
    auto properties = PropertiesOf({
        {Key::InterfaceClassGuid, std::string(DISPLAY_MONITOR_INTERFACE_CLASS)},
        {Key::InterfaceEnabled, true},
        {Key::DeviceInstanceId, instanceId},
        {Key::ContainerId, containerId},
    });
    _interfaces.Add(interfaceId, {{interfaceId, display.Name, std::move(properties)}});
    _addDevice({instanceId, display.Name,
                PropertiesOf({
                    {Key::Present, true},
                    {Key::ContainerId, containerId},
                    {Key::HardwareIds, display.HardwareIds},
                })});
}

void DeviceTree::_keepDepartedDevices(const DeviceTree& earlier) {
    // Those that left longest ago come last, and are the ones to be forgotten.
    const auto limit = _devices.InOrder.size() + DEPARTED_DEVICES_KEPT;
    for (const auto* node : earlier._devices.InOrder) {
        if (_devices.InOrder.size() < limit && !Find(node->Record.Id, DeviceInformationKind::Device)) {
            auto record = node->Record;
            record.Properties.insert_or_assign(std::string(Key::Present), false);
            _addDevice(std::move(record));
        }
    }
}

void DeviceTree::_addDevice(Platform::DeviceRecord record) {
    record.Properties.emplace(Key::DeviceInstanceId, record.Id);
    auto key = ToUpper(record.Id);
    _devices.Add(std::move(key), {std::move(record)});
}

const DeviceTree::Table* DeviceTree::_tableOf(DeviceInformationKind kind) const {
    switch (kind) {
        case DeviceInformationKind::DeviceInterface: return &_interfaces;
        case DeviceInformationKind::Device: return &_devices;
        default: return nullptr;
    }
}

} // namespace Orvex::Host
