#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <string>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(AudioDeviceRole, Default, Communications)

struct DefaultAudioDeviceChangedEventArgs {
    /// Empty when no device is left for the role.
    std::string Id;
    AudioDeviceRole Role = AudioDeviceRole::Default;
};

class IMediaDevices : public Interface {
public:
    virtual Event<DefaultAudioDeviceChangedEventArgs>& DefaultAudioRenderDeviceChanged() = 0;

    /// Selects the enabled audio render interfaces.
    virtual std::string GetAudioRenderSelector() const = 0;

    /// Empty when there is none.
    virtual std::string GetDefaultAudioRenderId(AudioDeviceRole role) const = 0;
};

} // namespace Orvex::Platform
