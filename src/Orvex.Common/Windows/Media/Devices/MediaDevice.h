/*
 * Declares the platform-backed IMediaDevice, which offers the change of the default render device
 * through a relay of its own.
 */
#pragma once

#include "Orvex.Common/Windows/Media/Devices/IMediaDevice.h"
#include "base/EventRelay.h"

namespace Orvex::Common::Windows::Media::Devices {

class MediaDevice final : public IMediaDevice {
public:
    MediaDevice();

    Event<Platform::DefaultAudioDeviceChangedEventArgs>& DefaultAudioRenderDeviceChanged() override {
        return _defaultAudioRenderDeviceChanged.Get();
    }

    std::string GetAudioRenderSelector() const override;
    std::optional<std::string> GetDefaultAudioRenderId(AudioDeviceRole role) const override;

private:
    // Has to stay declared before the relay, whose initializer goes through this pointer to reach
    // the platform's event.
    std::shared_ptr<Platform::IMediaDevices> _mediaDevices;
    EventRelay<Platform::DefaultAudioDeviceChangedEventArgs> _defaultAudioRenderDeviceChanged;
};

} // namespace Orvex::Common::Windows::Media::Devices
