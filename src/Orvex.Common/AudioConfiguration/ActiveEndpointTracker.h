#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "Orvex.Common/Windows/Media/Devices/IMediaDevice.h"
#include "base/Signal.h"
#include "platform/Clock.h"
#include "platform/Gamepads.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Orvex::Common::AudioConfiguration {

class AudioEndpointFactory;
class AudioEndpointList;

/// Decides which endpoint's sound the system configures: on a PC the platform's default one, on the console the best
/// of those that are present.
class ActiveEndpointTracker : public std::enable_shared_from_this<ActiveEndpointTracker> {
public:
    ActiveEndpointTracker(bool isXbox, std::shared_ptr<AudioEndpointFactory> factory,
                          std::shared_ptr<AudioEndpointList> list,
                          std::shared_ptr<Windows::Media::Devices::IMediaDevice> mediaDevice);

    /// Called before the list starts and before anyone else subscribes to it, so that no arrival is missed and
    /// whoever hears of a removal already finds the new active endpoint.
    void FollowList();

    /// Called once the list has started: listens to game controllers and the default device, and on a PC makes the
    /// first decision.
    void Start();

    /// Waits for the first decision.
    std::shared_ptr<IAudioEndpoint> GetActiveAudioEndpointAsync() const;

    /// Decides again. Fails when a subscriber does.
    void UpdateActiveAudioEndpointAsync();

    Event<std::shared_ptr<IAudioEndpoint>> ActiveEndpointChanged;

private:
    static constexpr std::chrono::milliseconds DEFAULT_RENDERER_THROTTLE{300};

    void _onDefaultRendererEvent(const Platform::DefaultAudioDeviceChangedEventArgs& change);
    void _onDefaultEndpointChanged();
    void _onGamepadUpdated(const Platform::Gamepad& gamepad);
    void _onArrivalHandled(const std::string& id);
    void _onEndpointRemoved(const std::shared_ptr<IAudioEndpoint>& endpoint);
    void _onEnumerationComplete();

    void _updateGuarded();
    std::shared_ptr<IAudioEndpoint> _chooseEndpoint() const;
    std::shared_ptr<IAudioEndpoint> _getActivePcAudioEndpoint() const;
    std::shared_ptr<IAudioEndpoint> _getActiveXboxAudioEndpointAsync() const;
    std::shared_ptr<IAudioEndpoint> _settled();
    std::shared_ptr<IAudioEndpoint> _current() const;

    const bool _isXbox;
    std::shared_ptr<AudioEndpointFactory> _factory;
    std::shared_ptr<AudioEndpointList> _list;
    std::shared_ptr<Windows::Media::Devices::IMediaDevice> _mediaDevice;
    std::unique_ptr<Platform::ITimer> _throttle;
    std::atomic<bool> _hasEnumerated = false;
    Signal _activeEndpointInitializedSignal;

    // Held from the choice to its announcement, so that an older choice never overwrites a newer one.
    std::mutex _activeEndpointChangeSemaphore;
    std::optional<std::string> _cachedActiveEndpointSpatialCodecGuid;

    // Guards the fields below, so that readers never wait for a computation.
    mutable std::mutex _mutex;
    std::shared_ptr<IAudioEndpoint> _activeAudioEndpoint;
    std::string _lastReportedDefaultId;
};

} // namespace Orvex::Common::AudioConfiguration
