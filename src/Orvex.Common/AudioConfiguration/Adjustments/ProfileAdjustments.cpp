#include "Orvex.Common/AudioConfiguration/Adjustments/ProfileAdjustments.h"

#include "Orvex.Common/AudioConfiguration/JuvCommonConfigurationParameters.h"
#include "Orvex.Common/AudioConfiguration/MixMatrices.h"
#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/VolaroForMonitors/TuningFile/Tuning.h"

namespace Orvex::Common::AudioConfiguration {

namespace {

using enum FALO::OutputMode;

void ApplyCustomProperties(const ProfileParameters& profile, FALO::RunTimeParams& parameters) {
    if (profile.IsSurroundVirtualizerEnabled == false) {
        parameters.OutputMode = JUV_OUTPUT_MODE_PROCESS_2;
        // A matrix has one row for each processed channel, so the one that was there no longer fits.
        parameters.MixMatrix.reset();
    }
    if (profile.IsVolumeLevelerEnabled) {
        parameters.VolumeLevelerEnable = profile.IsVolumeLevelerEnabled;
    }
}

void ApplyCustomProfile(const ProfileParameters& profile, FALO::RunTimeParams& parameters) {
    parameters.GraphicEqualizerEnable = true;
    parameters.GraphicEqualizerConfig =
        profile.CustomEqualizerSettings.value_or(Equalizer()).ToGraphicEqualizerConfig();
    ApplyCustomProperties(profile, parameters);
}

void ApplyIntelligentEqualizer(const ProfileParameters& profile, FALO::RunTimeParams& parameters) {
    if (profile.Type == ProfileType::Voice || profile.Type == ProfileType::Dynamic) {
        return;
    }
    const auto curve = profile.IntelligentEqualizerType.value_or(IntelligentEqualizerType::Off);
    parameters.IeqEnable = curve != IntelligentEqualizerType::Off;
    if (*parameters.IeqEnable) {
        parameters.IeqConfig = JuvCommonConfigurationParameters::IeqConfigurations(curve);
    }
}

bool NeedsNoDownmix(std::optional<FALO::OutputMode> mode) {
    return mode == JUV_OUTPUT_MODE_PROCESS_2 || mode == JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE ||
           mode == JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE_HEIGHT;
}

} // namespace

void ProfileParametersAdjustment::Apply(FALO::RunTimeParams& parameters) {
    if (_profile.IsCustom()) {
        ApplyCustomProfile(_profile, parameters);
    } else {
        parameters.GraphicEqualizerEnable = false;
        if (_profile.Type == ProfileType::Game) {
            ApplyCustomProperties(_profile, parameters);
        }
        ApplyIntelligentEqualizer(_profile, parameters);
    }
    parameters.DeEnable = false;
    Log::Debug("Runtime parameters adjustment applied: parameters adjusted for current profile settings");
}

void SkipVirtualizationAdjustment::Apply(FALO::RunTimeParams& parameters) {
    if (_profile.Type == ProfileType::Music) {
        parameters.StereoCPBypassMode = FALO::StereoCPBypassMode::JUV_CP_BYPASS_MODE_SKIP_VIRTUALIZATION;
        Log::Debug("Runtime parameters adjustment applied: bypass mode set to skip virtualization");
    } else {
        parameters.StereoCPBypassMode = FALO::StereoCPBypassMode::JUV_CP_BYPASS_MODE_DISABLED;
        Log::Debug("Runtime parameters adjustment applied: bypass mode set to disabled");
    }
}

void VolaroForMonitorsAdjustment::Apply(FALO::RunTimeParams& parameters) {
    if (_profile.IsCustom()) {
        ApplyCustomProfile(_profile, parameters);
    } else {
        ApplyIntelligentEqualizer(_profile, parameters);
    }

    if (!_tuning) {
        return;
    }
    if (!_profile.IsCustom() && parameters.ChannelCount == 2 && _tuning->SurroundVirtualizerEnabled) {
        _chooseOutputMode(parameters);
    }
    if (NeedsNoDownmix(parameters.OutputMode)) {
        parameters.MixMatrix.reset();
    }
}

void VolaroForMonitorsAdjustment::_chooseOutputMode(FALO::RunTimeParams& parameters) const {
    const bool hasHeight = _tuning->HeightVirtualizerEnabled;
    if (_codec == OrvexCodec::OrvexVolaroForHeadphones) {
        parameters.OutputMode =
            hasHeight ? JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE_HEIGHT : JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE;
    } else if (_codec == OrvexCodec::OrvexVolaroForBuiltInSpeakers) {
        parameters.OutputMode = hasHeight ? JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER : JUV_OUTPUT_MODE_PROCESS_5_1_SPEAKER;
        parameters.MixMatrix = hasHeight ? MixMatrices::MATRIX_5_1_2_TO_2_0() : MixMatrices::MATRIX_5_1_TO_2_0();
    }
}

} // namespace Orvex::Common::AudioConfiguration
