/*
 * Builds and starts the endpoint services and passes most calls on to them: a factory, the list of
 * present endpoints and the tracker of the active one. List and tracker share the one factory and
 * with it the cache, so an endpoint built for one can serve the other. The manager itself adds the
 * searches for unplugged endpoints, which go by disabled render interfaces, and the lookup of
 * parent devices.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpointManager.h"

#include "Orvex.Common/AudioConfiguration/ActiveEndpointTracker.h"
#include "Orvex.Common/AudioConfiguration/AudioEndpointFactory.h"
#include "Orvex.Common/AudioConfiguration/AudioEndpointList.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformationFactory.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceWatcher.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.Common/Windows/Media/Devices/MediaDevice.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

namespace Key = Platform::DevicePropertyKey;
using namespace Windows::Devices::Enumeration;

// Both conditions must hold: the interface belongs to the audio render class, and it is not
// enabled.
std::string DisabledRenderersQuery() {
    namespace Value = Platform::DeviceSelectorValue;
    return Format(R"({}:="{}" AND {}:={})", Key::InterfaceClassGuid, Value::AudioRenderInterfaceClass,
                  Key::InterfaceEnabled, Value::False);
}

// For devices A and B this gives the base query followed by AND (id:="A" OR id:="B"), where id
// stands for the instance id key. The parentheses keep the base conditions in force for every
// device. The list must not be empty, or the query would end in empty parentheses; the caller here
// passes at least two.
std::string DisabledRenderersQuery(const DeviceInformationList& devices) {
    std::string anyDevice;
    for (const auto& device : devices) {
        anyDevice += Format(R"({}{}:="{}")", anyDevice.empty() ? "" : " OR ", Key::DeviceInstanceId, device->Id());
    }
    return Format("{} AND ({})", DisabledRenderersQuery(), anyDevice);
}

/// The endpoints of those interfaces that can be built.
AudioEndpoints EndpointsOf(const DeviceInformationList& interfaces, AudioEndpointFactory& factory,
                           std::string_view description, CallSite site = {}) {
    AudioEndpoints endpoints;
    for (const auto& deviceInterface : interfaces) {
        // The factory answers a failed build with null, so one bad interface is left out and the
        // search goes on.
        if (auto endpoint = factory.GetAudioEndpointAsync(deviceInterface->Id())) {
            Log::Debug(site, "{} audio endpoint found: {} {} from {} {}", description, endpoint->Name(), endpoint->Id(),
                       endpoint->FriendlyName(), endpoint->HardwareId());
            endpoints.push_back(std::move(endpoint));
        }
    }
    return endpoints;
}

// Empty when the device is not found or its record holds no parent as text.
std::string ParentIdOf(std::string_view instanceId, IDeviceInformationFactory& devices) {
    const auto device = devices.CreateFromIdAsync(instanceId, {Key::Parent}, DeviceInformationKind::Device);
    const auto* const parentId = device ? device->FindProperty<std::string>(Key::Parent) : nullptr;
    // The pointer leads into the device's record, so the text is copied before the record is
    // released.
    return parentId ? *parentId : std::string();
}

} // namespace

// Supplies the platform's own implementations; the other constructor takes them from the caller.
AudioEndpointManager::AudioEndpointManager(std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : AudioEndpointManager(std::move(systemInfoHelper), std::make_shared<DeviceInformationFactory>(),
                           std::make_shared<Windows::Media::Audio::SpatialAudioDeviceConfigurationFactory>(),
                           std::make_shared<Windows::Media::Devices::MediaDevice>(),
                           std::make_shared<DeviceWatcher>()) {}

// Each member is built from earlier ones: the factory uses _deviceInformationFactory, the list
// uses the factory, and the tracker uses both. Members are initialized in the order of their
// declaration, so the class must declare them in this order. The system helper is copied into the
// factory, not moved, because IsXbox is still asked of it afterwards.
AudioEndpointManager::AudioEndpointManager(
    std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
    std::shared_ptr<IDeviceInformationFactory> deviceInformationFactory,
    std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfigurationFactory> configurationFactory,
    std::shared_ptr<Windows::Media::Devices::IMediaDevice> mediaDevice, std::shared_ptr<IDeviceWatcher> deviceWatcher)
    : _deviceInformationFactory(std::move(deviceInformationFactory)),
      _factory(std::make_shared<AudioEndpointFactory>(systemInfoHelper, _deviceInformationFactory,
                                                      std::move(configurationFactory))),
      _list(std::make_shared<AudioEndpointList>(_factory, std::move(deviceWatcher))),
      _activeEndpoint(std::make_shared<ActiveEndpointTracker>(systemInfoHelper->IsXbox(), _factory, _list,
                                                              std::move(mediaDevice))) {
    // The tracker is tied to the list before the list starts, because the watcher reports on its
    // own thread and could deliver the first endpoint before the next line runs.
    _activeEndpoint->FollowList();
    _list->Start();
    _activeEndpoint->Start();
}

// This and the next two hand out the list's own events, so handlers run on the watcher's thread
// and should not hold it up.
Event<std::shared_ptr<IAudioEndpoint>>& AudioEndpointManager::EndpointAdded() {
    return _list->EndpointAdded;
}

Event<std::shared_ptr<IAudioEndpoint>>& AudioEndpointManager::EndpointRemoved() {
    return _list->EndpointRemoved;
}

Event<>& AudioEndpointManager::EndpointEnumerationComplete() {
    return _list->EnumerationComplete;
}

Event<std::shared_ptr<IAudioEndpoint>>& AudioEndpointManager::ActiveEndpointChanged() {
    return _activeEndpoint->ActiveEndpointChanged;
}

std::shared_ptr<IAudioEndpoint> AudioEndpointManager::GetActiveAudioEndpointAsync() {
    return _activeEndpoint->GetActiveAudioEndpointAsync();
}

bool AudioEndpointManager::IsEnumerationComplete() const {
    return _list->IsEnumerationComplete();
}

// A snapshot taken at once; while the enumeration is running it may lack endpoints.
AudioEndpoints AudioEndpointManager::GetAudioEndpoints() const {
    return _list->Endpoints();
}

AudioEndpoints AudioEndpointManager::GetAudioEndpointsAsync() {
    // Blocks until the enumeration is complete. Completion is reported on the watcher's thread, so
    // a handler running there during the enumeration must not call this, or it would wait for
    // itself.
    _list->WaitForEnumeration();
    return _list->Endpoints();
}

// Does not wait for the new enumeration; the list changes as the watcher reports.
void AudioEndpointManager::RefreshAudioEndpoints() {
    _list->Refresh();
    _activeEndpoint->UpdateActiveAudioEndpointAsync();
}

// Looks for endpoints on the same parent device. The hardware id is that parent's instance id, so
// the first query finds its children and the second keeps those with a disabled render interface.
AudioEndpoints AudioEndpointManager::GetRelatedUnpluggedEndpointsAsync(std::string_view hardwareId) {
    AudioEndpoints endpoints;
    try {
        const auto children = _deviceInformationFactory->FindAllAsync(Format(R"({}:="{}")", Key::Parent, hardwareId),
                                                                      {}, DeviceInformationKind::Device);
        // The endpoint asked about is normally one of the children, so a single child means there
        // are no relatives and the second query is spared.
        if (children.size() > 1) {
            const auto interfaces = _deviceInformationFactory->FindAllAsync(DisabledRenderersQuery(children));
            endpoints = EndpointsOf(interfaces, *_factory, "Related unplugged");
        }
    } catch (const std::exception& failure) {
        // The result is assigned only after both queries succeed, so a failure yields an empty
        // list.
        Log::Warning(failure, "Failed to retrieve related unplugged devices of {}", hardwareId);
    }
    Log::Debug("Returning {} audio endpoint(s)", endpoints.size());
    return endpoints;
}

std::shared_ptr<IAudioEndpoint>
AudioEndpointManager::GetAudioEndpointAsync(std::optional<std::string_view> endpointId) {
    return _factory->GetAudioEndpointAsync(endpointId);
}

// Goes past the cache and leaves it as it is. Unlike GetAudioEndpointAsync this can raise
// DeviceNotFoundException, and it returns null for a PC device that is not present.
std::shared_ptr<IAudioEndpoint> AudioEndpointManager::GetUpdatedEndpoint(const IAudioEndpoint& endpoint) {
    return _factory->Build(endpoint.Id());
}

// An endpoint's hardware id already names its device's parent, so this is the id one level further
// up the device tree.
std::string AudioEndpointManager::GetParentId(const IAudioEndpoint& endpoint) {
    return ParentIdOf(endpoint.HardwareId(), *_deviceInformationFactory);
}

EndpointModelId AudioEndpointManager::GetUsbControllerModelId(const IAudioEndpoint& endpoint) {
    DeviceInformationFactory platformDevices;
    // Takes the model from the device above the one in the hardware id. If that parent is not
    // found, ExtractModelId is given empty text.
    return AudioEndpoint::ExtractModelId(ParentIdOf(endpoint.HardwareId(), platformDevices));
}

// Covers every disabled render interface, whatever its parent. A failure of the query itself
// reaches the caller, while endpoints that cannot be built are left out.
AudioEndpoints AudioEndpointManager::GetAllUnpluggedEndpointsAsync() {
    const auto interfaces = _deviceInformationFactory->FindAllAsync(DisabledRenderersQuery());
    Log::Debug("Got {} unplugged device(s)", interfaces.size());
    return EndpointsOf(interfaces, *_factory, "Unplugged");
}

} // namespace Orvex::Common::AudioConfiguration
