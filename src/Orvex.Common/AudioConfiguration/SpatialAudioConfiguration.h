#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"

#include <atomic>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {

class SpatialAudioConfiguration final : public ISpatialAudioConfiguration {
public:
    SpatialAudioConfiguration(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                              std::shared_ptr<IAudioEndpointManager> audioEndpointManager);

    bool CustomAudioCapabilityEnabled() const override { return _customAudioCapabilityEnabled; }
    void SetCustomAudioCapabilityEnabled(bool isEnabled) override { _customAudioCapabilityEnabled = isEnabled; }

    bool IsSpatialAudioFormatSupported(OrvexCodec codec, std::string_view endpointId) override;
    void ReportConfigurationChangedAsync(std::optional<OrvexCodec> codec) override;
    bool SetDefaultSpatialAudioFormat(OrvexCodec codec) override;
    std::unique_ptr<ISpatialAudioConfigurator> GetSpatialAudioFormatConfigurator() override;

private:
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<IAudioEndpointManager> _audioEndpointManager;
    std::atomic<bool> _customAudioCapabilityEnabled = false;
};

} // namespace Orvex::Common::AudioConfiguration
