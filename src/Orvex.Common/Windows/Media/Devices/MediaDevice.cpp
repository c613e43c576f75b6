/*
 * Answers questions about audio render devices through the platform's media devices service, which
 * it takes once, at construction. A failed lookup of the default device is logged and becomes an
 * absent value, whereas a failure to get the selector goes through to the caller.
 */
#include "Orvex.Common/Windows/Media/Devices/MediaDevice.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"

namespace Orvex::Common::Windows::Media::Devices {

MediaDevice::MediaDevice()
    : _mediaDevices(Platform::Current().MediaDevices),
      _defaultAudioRenderDeviceChanged(_mediaDevices->DefaultAudioRenderDeviceChanged()) {}

std::string MediaDevice::GetAudioRenderSelector() const {
    return _mediaDevices->GetAudioRenderSelector();
}

std::optional<std::string> MediaDevice::GetDefaultAudioRenderId(AudioDeviceRole role) const {
    try {
        return _mediaDevices->GetDefaultAudioRenderId(role);
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Failed to get default audio renderer");
        return std::nullopt;
    }
}

} // namespace Orvex::Common::Windows::Media::Devices
