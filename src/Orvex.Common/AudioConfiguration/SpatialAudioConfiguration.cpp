#include "Orvex.Common/AudioConfiguration/SpatialAudioConfiguration.h"

#include "Orvex.Common/AudioConfiguration/SpatialAudioConfigurator.h"
#include "Orvex.Common/IdentityHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"
#include "platform/SpatialAudio.h"

namespace Orvex::Common::AudioConfiguration {

SpatialAudioConfiguration::SpatialAudioConfiguration(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                                                     std::shared_ptr<IAudioEndpointManager> audioEndpointManager)
    : _systemInfoHelper(std::move(systemInfoHelper)), _audioEndpointManager(std::move(audioEndpointManager)) {}

bool SpatialAudioConfiguration::IsSpatialAudioFormatSupported(OrvexCodec codec, std::string_view endpointId) {
    auto endpoint = endpointId.empty() ? nullptr : _audioEndpointManager->GetAudioEndpointAsync(endpointId);
    if (!endpoint) {
        endpoint = _audioEndpointManager->GetActiveAudioEndpointAsync();
    }
    return endpoint && endpoint->IsSpatialAudioFormatSupported(codec);
}

void SpatialAudioConfiguration::ReportConfigurationChangedAsync(std::optional<OrvexCodec> codec) {
    const auto endpoint = _audioEndpointManager->GetActiveAudioEndpointAsync();
    if (!endpoint) {
        return;
    }
    const auto subtype = codec && IdentityHelper::IsSpatialAudioCodec(*codec)
                             ? std::string(IdentityHelper::CodecGuids.At(*codec))
                             : endpoint->ActiveSpatialAudioCodecGuid();
    if (subtype.empty()) {
        return;
    }
    Log::Debug("Reporting configuration changed for device: {}, codec: {}", endpoint, subtype);
    Platform::Current().SpatialAudio->ReportConfigurationChangedAsync(subtype);
}

bool SpatialAudioConfiguration::SetDefaultSpatialAudioFormat(OrvexCodec codec) {
    return GetSpatialAudioFormatConfigurator()->ForCodec(codec).Configure();
}

std::unique_ptr<ISpatialAudioConfigurator> SpatialAudioConfiguration::GetSpatialAudioFormatConfigurator() {
    return std::make_unique<SpatialAudioConfigurator>(_audioEndpointManager);
}

} // namespace Orvex::Common::AudioConfiguration
