/*
 * Keeps the active endpoint and announces it when its id or its spatial codec changes. Events from
 * the list, the game controllers and the default device lead, some through a timer, to
 * UpdateActiveAudioEndpointAsync, which chooses, stores and announces under one mutex; a second
 * mutex covers the stored value for readers. A PC takes the platform's default device, while the
 * console ranks the endpoints in the list.
 */
#include "Orvex.Common/AudioConfiguration/ActiveEndpointTracker.h"

#include "Orvex.Common/AudioConfiguration/AudioEndpointFactory.h"
#include "Orvex.Common/AudioConfiguration/AudioEndpointList.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/BindWeak.h"
#include "base/ScopeExit.h"
#include "base/UnhandledFailure.h"
#include "platform/Platform.h"
#include "platform/Threading.h"

#include <algorithm>

namespace Orvex::Common::AudioConfiguration {
namespace {

using Platform::AudioDeviceRole;
using Endpoint = std::shared_ptr<IAudioEndpoint>;

/// A text of the endpoint; absent without an endpoint.
std::optional<std::string_view> TextOf(const Endpoint& endpoint, const std::string& (IAudioEndpoint::*text)() const) {
    // The view leads into the endpoint's own string, so it must not outlive the endpoint.
    return endpoint ? std::optional<std::string_view>((*endpoint.*text)()) : std::nullopt;
}

std::optional<std::string_view> IdOf(const Endpoint& endpoint) {
    return TextOf(endpoint, &IAudioEndpoint::Id);
}

Endpoint FirstOf(const AudioEndpoints& endpoints, std::initializer_list<EndpointFormFactor> formFactors) {
    // The endpoints' order decides, not that of the form factors: headphones listed before a
    // headset are returned first.
    const auto found = std::ranges::find_first_of(endpoints, formFactors, {}, &IAudioEndpoint::FormFactor);
    return found == endpoints.end() ? nullptr : *found;
}

bool CarriesVolaro(const IAudioEndpoint& endpoint) {
    const auto codec = endpoint.ActiveSpatialAudioCodec();
    return codec == OrvexCodec::OrvexVolaroForHomeTheater || codec == OrvexCodec::OrvexVolaroForHeadphones;
}

} // namespace

ActiveEndpointTracker::ActiveEndpointTracker(bool isXbox, std::shared_ptr<AudioEndpointFactory> factory,
                                             std::shared_ptr<AudioEndpointList> list,
                                             std::shared_ptr<Windows::Media::Devices::IMediaDevice> mediaDevice)
    : _isXbox(isXbox), _factory(std::move(factory)), _list(std::move(list)), _mediaDevice(std::move(mediaDevice)) {}

void ActiveEndpointTracker::FollowList() {
    // Empty inside a constructor, so subscribing is a separate step that needs the tracker to be
    // held by a shared_ptr already.
    const auto self = weak_from_this();
    _list->ArrivalHandled.Subscribe(BindWeak(self, &ActiveEndpointTracker::_onArrivalHandled));
    _list->EndpointRemoved.Subscribe(BindWeak(self, &ActiveEndpointTracker::_onEndpointRemoved));
    _list->EnumerationComplete.Subscribe(BindWeak(self, &ActiveEndpointTracker::_onEnumerationComplete));
}

void ActiveEndpointTracker::Start() {
    const auto& platform = Platform::Current();
    const auto bind = [self = weak_from_this()](auto member) { return BindWeak(self, member); };

    platform.Gamepads->GamepadAdded().Subscribe(bind(&ActiveEndpointTracker::_onGamepadUpdated));
    platform.Gamepads->GamepadRemoved().Subscribe(bind(&ActiveEndpointTracker::_onGamepadUpdated));
    // Created before the subscription below, whose handler uses the timer without checking it.
    _throttle = platform.Clock->CreateTimer(bind(&ActiveEndpointTracker::_onDefaultEndpointChanged));
    _mediaDevice->DefaultAudioRenderDeviceChanged().Subscribe(bind(&ActiveEndpointTracker::_onDefaultRendererEvent));

    // The console's first full decision comes with the end of the enumeration instead.
    if (!_isXbox) {
        platform.ThreadPool->Run(bind(&ActiveEndpointTracker::UpdateActiveAudioEndpointAsync));
    }
}

// Once the first decision is made, this takes only the lock of the stored value and does not wait
// for a computation under way. The result is null when no endpoint was chosen.
Endpoint ActiveEndpointTracker::GetActiveAudioEndpointAsync() const {
    if (!_activeEndpointInitializedSignal.IsComplete()) {
        _activeEndpointInitializedSignal.Wait();
    }
    return _current();
}

void ActiveEndpointTracker::UpdateActiveAudioEndpointAsync() {
    Log::Debug("Updating active audio endpoint");

    // The console's choice is only worth giving out once every endpoint has been a candidate.
    const ScopeExit decided([this, isInformed = !_isXbox || _hasEnumerated] {
        // The flag was read when the update began. A console update begun before the enumeration
        // ended therefore does not complete the signal, even if the enumeration ends meanwhile.
        if (isInformed) {
            _activeEndpointInitializedSignal.Complete();
        }
    });
    // Locked after the scope exit was made and so released before it runs. The signal is completed
    // even when a subscriber throws, so waiting callers are not left behind.
    const std::lock_guard permit(_activeEndpointChangeSemaphore);

    const auto candidate = _chooseEndpoint();
    const auto codecGuid = candidate ? std::optional(candidate->ActiveSpatialAudioCodecGuid()) : std::nullopt;

    // Stored also under the same id, since the endpoint may have been plugged in again as something else.
    const auto previous = [&] {
        const std::lock_guard lock(_mutex);
        return std::exchange(_activeAudioEndpoint, candidate);
    }();
    // The codec is remembered separately because the previous endpoint may be the same object,
    // which would already report the new codec.
    const auto previousCodecGuid = std::exchange(_cachedActiveEndpointSpatialCodecGuid, codecGuid);

    // The same headphones with another codec count as a change; no endpoint both before and after
    // does not.
    if (IdOf(candidate) != IdOf(previous) || codecGuid != previousCodecGuid) {
        Log::Debug("Active endpoint changed:\n\tName: {}\n\tId: {}\n\tActiveSpatialAudioCodec: {}\n\tFriendlyName: {}"
                   "\n\tHardwareId: {}",
                   TextOf(candidate, &IAudioEndpoint::Name), IdOf(candidate), codecGuid,
                   TextOf(candidate, &IAudioEndpoint::FriendlyName), TextOf(candidate, &IAudioEndpoint::HardwareId));
        // Raised with the update mutex held, which is not recursive: a handler must not ask for
        // another update on this thread.
        ActiveEndpointChanged.Raise(candidate);
    }
}

void ActiveEndpointTracker::_onDefaultRendererEvent(const Platform::DefaultAudioDeviceChangedEventArgs& change) {
    if (change.Role != AudioDeviceRole::Default) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Stored before the timer starts, so that _onDefaultEndpointChanged compares with this id
        // or a newer one.
        _lastReportedDefaultId = change.Id;
    }
    _throttle->Start(DEFAULT_RENDERER_THROTTLE);
}

void ActiveEndpointTracker::_onDefaultEndpointChanged() {
    const auto active = _settled();
    const bool isAnother = [&] {
        const std::lock_guard lock(_mutex);
        // With no active endpoint the id is absent and differs from any reported text, so the
        // choice is made again.
        return IdOf(active) != _lastReportedDefaultId;
    }();
    if (isAnother) {
        _updateGuarded();
    }
}

void ActiveEndpointTracker::_onGamepadUpdated(const Platform::Gamepad& /*gamepad*/) {
    Log::Debug("Gamepad updated event");
    _updateGuarded();
}

void ActiveEndpointTracker::_onArrivalHandled(const std::string& id) {
    // When a PC's default device comes back, its id stays the default and no other event tells of it.
    const auto mayBeDefaultAgain = [&](const Endpoint& active) { return !active || active->Id() == id; };
    // On the console every arrival can change the ranking. On a PC the enumeration is checked
    // first, so arrivals before its end do not wait for a computation.
    if (_isXbox || (_hasEnumerated && mayBeDefaultAgain(_settled()))) {
        _updateGuarded();
    }
}

void ActiveEndpointTracker::_onEndpointRemoved(const Endpoint& /*endpoint*/) {
    // A PC acts here only when the last endpoint has gone; other changes of its default reach the
    // tracker through the default device event.
    if (_isXbox || _list->Endpoints().empty()) {
        _updateGuarded();
    }
}

void ActiveEndpointTracker::_onEnumerationComplete() {
    // exchange lets only the first completion through. On a PC it merely sets the flag that
    // _onArrivalHandled asks for.
    if (!_hasEnumerated.exchange(true) && _isXbox) {
        _updateGuarded();
    }
}

// A subscriber's failure must not keep the event that led here from its other handlers.
void ActiveEndpointTracker::_updateGuarded() {
    RunGuarded([this] { UpdateActiveAudioEndpointAsync(); });
}

Endpoint ActiveEndpointTracker::_chooseEndpoint() const {
    // A failed choice becomes "no endpoint": it is stored and announced like any other outcome,
    // and callers waiting for the first decision are not held up by it.
    try {
        return _isXbox ? _getActiveXboxAudioEndpointAsync() : _getActivePcAudioEndpoint();
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to get active audio endpoint");
        return nullptr;
    }
}

Endpoint ActiveEndpointTracker::_getActivePcAudioEndpoint() const {
    Log::Debug("Getting active audio endpoint for PC");
    const auto id = _mediaDevice->GetDefaultAudioRenderId(AudioDeviceRole::Default);
    Log::Debug("Active endpoint's Id: {}", id);
    return id && !id->empty() ? _factory->GetAudioEndpointAsync(id) : nullptr;
}

Endpoint ActiveEndpointTracker::_getActiveXboxAudioEndpointAsync() const {
    Log::Debug("Getting active audio endpoint for Xbox");
    const auto chosen = [](std::string_view reason, const Endpoint& endpoint) {
        Log::Debug("{}: {} ({})", reason, endpoint->Name(), endpoint->Id());
        return endpoint;
    };

    const auto endpoints = _list->Endpoints();
    // The ranking is: headset or headphones, then HDMI that carries Volaro, then optical or plain
    // HDMI.
    if (const auto headset = FirstOf(endpoints, {EndpointFormFactor::Headset, EndpointFormFactor::Headphones})) {
        return chosen("Returning headset", headset);
    }
    const auto hdmi = FirstOf(endpoints, {EndpointFormFactor::DigitalAudioDisplayDevice});
    if (hdmi && CarriesVolaro(*hdmi)) {
        return chosen("GRESK or FALO is set for HDMI; returning HDMI", hdmi);
    }
    const auto optical = _factory->BuildOptical();
    // Optical wins if it carries the headphone codec or if there is no HDMI. With HDMI present and
    // any other codec on optical, HDMI is returned.
    if (optical->ActiveSpatialAudioCodec() != OrvexCodec::OrvexVolaroForHeadphones && hdmi) {
        return chosen("Returning HDMI", hdmi);
    }
    return chosen("Returning optical", optical);
}

// A computation under way may have chosen before the event, so only its outcome says whether another is needed.
Endpoint ActiveEndpointTracker::_settled() {
    // Waits for an update under way, so it must not be called from within one.
    const std::lock_guard permit(_activeEndpointChangeSemaphore);
    return _current();
}

Endpoint ActiveEndpointTracker::_current() const {
    const std::lock_guard lock(_mutex);
    // Copied under the lock, so the caller's endpoint stays alive when another one replaces it.
    return _activeAudioEndpoint;
}

} // namespace Orvex::Common::AudioConfiguration
