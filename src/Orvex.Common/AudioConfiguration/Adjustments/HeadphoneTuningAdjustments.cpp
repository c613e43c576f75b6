#include "Orvex.Common/AudioConfiguration/Adjustments/HeadphoneTuningAdjustments.h"

#include "Orvex.Common/AudioConfiguration/MarvuParameters.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Phrtf/IPhrtfProvider.h"
#include "Orvex.Common/Phrtf/TypeConversionExtensions.h"

namespace Orvex::Common::AudioConfiguration {

void PhrtfAdjustment::Init() {
    const auto configuration = _phrtfProvider.GetCurrentConfiguration();
    if (configuration.PhrtfState != Phrtf::PhrtfState::Active) {
        return;
    }
    if (auto settings = _phrtfProvider.GetCachedSettings(configuration)) {
        _phrtf = std::move(settings->PersonalizedHrtf);
    }
}

void PhrtfAdjustment::Apply(FALO::InitTimeParams& parameters) {
    Log::Debug("Init-time parameters adjustment applied: personalized HRTF tuning");
    parameters.HeadphoneTuningV2 =
        Phrtf::TypeConversionExtensions::ToHeadphoneTuningV2(Require(_phrtf, "The personalised HRTF"));
}

void PhrtfOemAdjustment::Init() {
    if (_phrtfProvider.IsPhrtfOemActive()) {
        PhrtfAdjustment::Init();
    }
}

void PhrtfOemAdjustment::Apply(FALO::InitTimeParams& parameters) {
    if (_phrtfProvider.GetActivePhrtfOemAudioRendererId().empty()) {
        Log::Debug("Phrtf oem device is  NOT active");
        parameters.HeadphoneTuningV2.reset();
        Log::Debug("Headpohon tunining V2 set to NULL");
    } else {
        Log::Debug("Phrtf oem device is active");
        PhrtfAdjustment::Apply(parameters);
        Log::Debug("Headpohon tuniningV2 cheanged to found coefficents");
    }
}

void MarvuAdjustment::Apply(FALO::InitTimeParams& parameters) {
    parameters.HeadphoneTuningV3 = DeserializeJson<FALO::HeadphoneTuningV3>(SerializeJson(MarvuParameters()));
}

} // namespace Orvex::Common::AudioConfiguration
