#include "Orvex.Common/AudioConfiguration/Adjustments/ExternalSpeakersAdjustment.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"

namespace Orvex::Common::AudioConfiguration {

namespace {

constexpr std::int32_t SPEAKER_ANGLE = 15;

bool IsVirtualizedStereoPair(const std::shared_ptr<IAudioEndpoint>& endpoint) {
    // An endpoint that does not tell its channel count is taken for stereo.
    return endpoint && endpoint->ActiveSpatialAudioCodec() == OrvexCodec::OrvexVolaroForBuiltInSpeakers &&
           endpoint->FormFactor() == EndpointFormFactor::Speakers &&
           (endpoint->ChannelCount() == 2 || endpoint->ChannelCount() == 0);
}

} // namespace

void ExternalSpeakersAdjustment::Init() {
    const auto activeEndpoint = _audioEndpointManager.GetActiveAudioEndpointAsync();
    _canBeApplied = _gateway.IsBrixSupported() &&
                    _systemInfoHelper.OsVersion() >= Definitions::OS_VERSION_BRIX_SUPPORT_CUTOFF &&
                    IsVirtualizedStereoPair(activeEndpoint);
}

void ExternalSpeakersAdjustment::Apply(FALO::RunTimeParams& parameters) {
    parameters.VirtualizerFrontSpeakerAngle = SPEAKER_ANGLE;
    parameters.VirtualizerHeightSpeakerAngle = SPEAKER_ANGLE;
    parameters.VirtualizerSurroundSpeakerAngle = SPEAKER_ANGLE;
}

} // namespace Orvex::Common::AudioConfiguration
