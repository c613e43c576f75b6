/*
 * Asks the platform for the spatial audio object of a device id and puts a new wrapper around it
 * at every call, so two calls for one id give separate wrappers.
 */
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"

#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfiguration.h"
#include "platform/Platform.h"

namespace Orvex::Common::Windows::Media::Audio {

std::shared_ptr<ISpatialAudioDeviceConfiguration>
SpatialAudioDeviceConfigurationFactory::GetForDeviceId(std::string_view deviceId) {
    return std::make_shared<SpatialAudioDeviceConfiguration>(
        Platform::Current().SpatialAudio->GetForDeviceId(deviceId));
}

} // namespace Orvex::Common::Windows::Media::Audio
