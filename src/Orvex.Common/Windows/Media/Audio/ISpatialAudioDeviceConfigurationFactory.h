/*
 * Defines how to get the spatial audio configuration of a device by its id, as a shared object.
 */
#pragma once

#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfiguration.h"

#include <memory>
#include <string_view>

namespace Orvex::Common::Windows::Media::Audio {

class ISpatialAudioDeviceConfigurationFactory : public Interface {
public:
    virtual std::shared_ptr<ISpatialAudioDeviceConfiguration> GetForDeviceId(std::string_view deviceId) = 0;
};

} // namespace Orvex::Common::Windows::Media::Audio
