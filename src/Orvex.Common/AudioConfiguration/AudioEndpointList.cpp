/*
 * Feeds a device watcher's reports through the factory into one list, under a mutex that is not
 * held while an endpoint is built or an event raised. Each added interface is kept as an Arrival
 * during its build, so that a removal can cancel it and the end of enumeration can wait for it. A
 * refresh stops the watcher, and the stopped event then starts it again with a new completion
 * signal.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpointList.h"

#include "Orvex.Common/AudioConfiguration/AudioEndpointFactory.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/BindWeak.h"
#include "base/ScopeExit.h"

#include <algorithm>

namespace Orvex::Common::AudioConfiguration {

using namespace Windows::Devices::Enumeration;

AudioEndpointList::AudioEndpointList(std::shared_ptr<AudioEndpointFactory> factory,
                                     std::shared_ptr<IDeviceWatcher> deviceWatcher)
    : _factory(std::move(factory)), _deviceWatcher(std::move(deviceWatcher)) {}

// Separate from the constructor because weak_from_this is empty until a shared_ptr owns the list.
// The handlers are subscribed before the watcher starts, so that no early report is missed.
void AudioEndpointList::Start() {
    const auto self = weak_from_this();
    _deviceWatcher->Added().Subscribe(BindWeak(self, &AudioEndpointList::_onDeviceAdded));
    _deviceWatcher->Removed().Subscribe(BindWeak(self, &AudioEndpointList::_onDeviceRemoved));
    _deviceWatcher->EnumerationCompleted().Subscribe(BindWeak(self, &AudioEndpointList::_onEnumerationComplete));
    _deviceWatcher->Stopped().Subscribe(BindWeak(self, &AudioEndpointList::_restartEndpointEnumeration));
    _deviceWatcher->Start();
}

void AudioEndpointList::Refresh() {
    // Set before the stop, since the handler of the stopped event reads it to tell a refresh from
    // other stops.
    _isRefreshing = true;
    _deviceWatcher->Stop();
}

AudioEndpoints AudioEndpointList::Endpoints() const {
    const std::lock_guard lock(_mutex);
    return _audioEndpoints;
}

void AudioEndpointList::_onDeviceAdded(const std::shared_ptr<IDeviceInformation>& deviceInterface) {
    const auto& id = deviceInterface->Id();
    try {
        _addArrival(id);
    } catch (...) {
        // A subscriber that fails must not keep the console from turning to what has just been plugged in.
        ArrivalHandled.Raise(id);
        throw;
    }
    // Outside the try block, so that a failing subscriber of this event does not cause it to be
    // raised twice.
    ArrivalHandled.Raise(id);
}

void AudioEndpointList::_addArrival(const std::string& id) {
    const auto arrival = _beginArrival(id);
    // Runs on exceptions too; otherwise _onEnumerationComplete would wait for this arrival
    // forever.
    const ScopeExit end([&] { _endArrival(arrival); });
    Log::Debug("Audio endpoint added event: {}", id);
    // Stays set after the first enumeration, so a refresh builds every reported endpoint anew.
    if (_hasEnumerated) {
        // What is plugged in need not be what was there before: another display on the same HDMI port, say.
        _factory->Forget(id);
    }
    if (const auto endpoint = _factory->GetAudioEndpointAsync(id); endpoint && _add(*arrival, endpoint)) {
        Log::Debug("Adding audio endpoint to list: {} [{}]", endpoint->Name(), endpoint->Id());
        EndpointAdded.Raise(endpoint);
    }
}

void AudioEndpointList::_onDeviceRemoved(const DeviceInformationUpdate& update) {
    Log::Debug("Audio endpoint removed event: {}", update.Id());
    // An endpoint still being built is not listed yet; _remove marks its arrival, and neither
    // event is raised for it.
    const auto endpoint = _remove(update.Id());
    if (!endpoint) {
        Log::Warning("Audio endpoint to remove not in the list: {}", update.Id());
        return;
    }
    Log::Debug("Removed audio endpoint from list: {} [{}]", endpoint->Name(), endpoint->Id());
    EndpointRemoved.Raise(endpoint);
}

void AudioEndpointList::_onEnumerationComplete() {
    Log::Debug("Enumeration complete event");
    // The waiting is done on a copy, without the mutex, because _endArrival needs the mutex to
    // complete an arrival.
    const auto arrivals = [this] {
        const std::lock_guard lock(_mutex);
        return _endpointsBeingAdded;
    }();
    for (const auto& arrival : arrivals) {
        arrival->Handled.Wait();
    }
    _hasEnumerated = true;
    // Completed before the event is raised, so a subscriber that waits for the enumeration does
    // not block.
    _currentEnumeration()->Complete();
    EnumerationComplete.Raise();
}

void AudioEndpointList::_restartEndpointEnumeration() {
    if (!_isRefreshing.exchange(false)) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Nothing would ever complete the replaced signal, and its waiters would hang.
        std::exchange(_enumerationCompleteSignal, std::make_shared<Signal>())->Complete();
    }
    // Started only once the new signal is in place, or a quick enumeration could complete the old
    // one and leave the new one open.
    _deviceWatcher->Start();
}

std::shared_ptr<AudioEndpointList::Arrival> AudioEndpointList::_beginArrival(const std::string& id) {
    const auto arrival = std::make_shared<Arrival>();
    arrival->Id = id;
    const std::lock_guard lock(_mutex);
    return _endpointsBeingAdded.emplace_back(arrival);
}

void AudioEndpointList::_endArrival(const std::shared_ptr<Arrival>& arrival) {
    const std::lock_guard lock(_mutex);
    std::erase(_endpointsBeingAdded, arrival);
    arrival->Handled.Complete();
}

bool AudioEndpointList::_add(const Arrival& arrival, const std::shared_ptr<IAudioEndpoint>& endpoint) {
    const std::lock_guard lock(_mutex);
    if (arrival.IsRemoved) {
        return false;
    }
    // An endpoint reported again takes its old place: with A, B, C listed, a new B stays second
    // and the list keeps three entries.
    const auto listed = std::ranges::find(_audioEndpoints, endpoint->Id(), &IAudioEndpoint::Id);
    if (listed == _audioEndpoints.end()) {
        _audioEndpoints.push_back(endpoint);
    } else {
        *listed = endpoint;
    }
    return true;
}

std::shared_ptr<IAudioEndpoint> AudioEndpointList::_remove(const std::string& id) {
    const std::lock_guard lock(_mutex);
    // Done even when the id is listed, since during a refresh the old endpoint can be listed while
    // its replacement is being built.
    for (const auto& arrival : _endpointsBeingAdded) {
        arrival->IsRemoved |= arrival->Id == id;
    }
    const auto listed = std::ranges::find(_audioEndpoints, id, &IAudioEndpoint::Id);
    if (listed == _audioEndpoints.end()) {
        return nullptr;
    }
    auto endpoint = std::move(*listed);
    _audioEndpoints.erase(listed);
    return endpoint;
}

// Hands out shared ownership, so callers can wait without the mutex even if a refresh replaces the
// signal meanwhile.
std::shared_ptr<Signal> AudioEndpointList::_currentEnumeration() const {
    const std::lock_guard lock(_mutex);
    return _enumerationCompleteSignal;
}

} // namespace Orvex::Common::AudioConfiguration
