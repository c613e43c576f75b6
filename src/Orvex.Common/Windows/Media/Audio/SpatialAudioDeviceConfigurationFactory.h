/*
 * Declares the factory that gets its configurations from the platform's spatial audio service; it
 * adds no state of its own.
 */
#pragma once

#include "Orvex.Common/Windows/Media/Audio/ISpatialAudioDeviceConfigurationFactory.h"

namespace Orvex::Common::Windows::Media::Audio {

class SpatialAudioDeviceConfigurationFactory final : public ISpatialAudioDeviceConfigurationFactory {
public:
    std::shared_ptr<ISpatialAudioDeviceConfiguration> GetForDeviceId(std::string_view deviceId) override;
};

} // namespace Orvex::Common::Windows::Media::Audio
