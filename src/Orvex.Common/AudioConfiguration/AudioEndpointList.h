#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceWatcher.h"
#include "base/Signal.h"

#include <atomic>
#include <mutex>

namespace Orvex::Common::AudioConfiguration {

class AudioEndpointFactory;

/// The present endpoints in the order of their arrival, as the device watcher reports them. Its events are raised on
/// the watcher's thread.
class AudioEndpointList : public std::enable_shared_from_this<AudioEndpointList> {
public:
    AudioEndpointList(std::shared_ptr<AudioEndpointFactory> factory,
                      std::shared_ptr<Windows::Devices::Enumeration::IDeviceWatcher> deviceWatcher);

    void Start();

    /// Has the watcher report every interface again.
    void Refresh();

    bool IsEnumerationComplete() const { return _currentEnumeration()->IsComplete(); }
    void WaitForEnumeration() const { _currentEnumeration()->Wait(); }
    AudioEndpoints Endpoints() const;

    Event<std::shared_ptr<IAudioEndpoint>> EndpointAdded;
    Event<std::shared_ptr<IAudioEndpoint>> EndpointRemoved;
    Event<> EnumerationComplete;

    /// Follows each added interface, with its id, whether or not an endpoint could be built for it.
    Event<std::string> ArrivalHandled;

private:
    /// An added interface whose endpoint is still being built.
    struct Arrival {
        std::string Id;
        bool IsRemoved = false;
        Signal Handled;
    };

    void _onDeviceAdded(const std::shared_ptr<Windows::Devices::Enumeration::IDeviceInformation>& deviceInterface);
    void _onDeviceRemoved(const Windows::Devices::Enumeration::DeviceInformationUpdate& update);
    void _onEnumerationComplete();
    void _restartEndpointEnumeration();
    void _addArrival(const std::string& id);

    std::shared_ptr<Arrival> _beginArrival(const std::string& id);
    void _endArrival(const std::shared_ptr<Arrival>& arrival);
    bool _add(const Arrival& arrival, const std::shared_ptr<IAudioEndpoint>& endpoint);
    std::shared_ptr<IAudioEndpoint> _remove(const std::string& id);
    std::shared_ptr<Signal> _currentEnumeration() const;

    std::shared_ptr<AudioEndpointFactory> _factory;
    std::shared_ptr<Windows::Devices::Enumeration::IDeviceWatcher> _deviceWatcher;
    std::atomic<bool> _hasEnumerated = false;
    std::atomic<bool> _isRefreshing = false;

    // Guards the fields below, and each arrival's `IsRemoved`.
    mutable std::mutex _mutex;
    AudioEndpoints _audioEndpoints;
    std::vector<std::shared_ptr<Arrival>> _endpointsBeingAdded;
    std::shared_ptr<Signal> _enumerationCompleteSignal = std::make_shared<Signal>();
};

} // namespace Orvex::Common::AudioConfiguration
