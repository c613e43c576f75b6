#pragma once

#include "platform/MediaDevices.h"

#include <optional>
#include <string>

namespace Orvex::Common::Windows::Media::Devices {

using Platform::AudioDeviceRole;

class IMediaDevice : public Interface {
public:
    virtual Event<Platform::DefaultAudioDeviceChangedEventArgs>& DefaultAudioRenderDeviceChanged() = 0;
    virtual std::string GetAudioRenderSelector() const = 0;

    /// Empty when there is no default device; absent when the platform failed to tell.
    virtual std::optional<std::string> GetDefaultAudioRenderId(AudioDeviceRole role) const = 0;
};

} // namespace Orvex::Common::Windows::Media::Devices
