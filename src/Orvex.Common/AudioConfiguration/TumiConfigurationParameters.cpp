#include "Orvex.Common/AudioConfiguration/TumiConfigurationParameters.h"

#include "Orvex.Common/AudioConfiguration/MixMatrices.h"
#include "Orvex.Common/AudioConfiguration/PresetTable.h"
#include "Orvex.Common/Logger/Log.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace PresetTable;
using Params = FALO::RunTimeParams;

constexpr auto SPEAKER = FALO::OutputMode::JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER;
constexpr auto STEREO = FALO::OutputMode::JUV_OUTPUT_MODE_PROCESS_2;
constexpr auto MIX_8_2 = &MixMatrices::MATRIX_5_1_2_TO_2_0;
constexpr auto BALANCED = &BalancedCurve;
constexpr auto FLAT = &JuvCommonConfigurationParameters::ZeroGeq;
constexpr auto ABSENT = std::nullopt;

// clang-format off
constexpr auto RUN_TIME_PARAMS = std::tuple{
    //                                          Dynamic  Movie     Music     Game      Voice     Custom
    Row{&Params::OutputMode,                   {SPEAKER, SPEAKER,  STEREO,   SPEAKER,  STEREO,   SPEAKER}},
    Row{&Params::MixMatrix,                    {MIX_8_2, MIX_8_2,  nullptr,  MIX_8_2,  nullptr,  MIX_8_2}},
    Row{&Params::VirtualizerHeadphoneLateGain, {ABSENT,  0,        0,        0,        0,        0}},
    Row{&Params::VolumeLevelerAmount,          {5,       5,        4,        0,        0,        4}},
    Row{&Params::IeqConfig,                    {nullptr, BALANCED, BALANCED, BALANCED, BALANCED, BALANCED}},
    Row{&Params::DeEnable,                     {true,    true,     false,    false,    true,     true}},
    Row{&Params::DeAmount,                     {7,       5,        7,        7,        3,        9}},
    Row{&Params::GraphicEqualizerConfig,       {nullptr, FLAT,     FLAT,     FLAT,     FLAT,     FLAT}},

    Always(&Params::VirtualizerFrontSpeakerAngle, 10),
    Always(&Params::VirtualizerSurroundSpeakerAngle, 10),
    Always(&Params::VirtualizerHeightSpeakerAngle, 10),
    Always(&Params::VolumeLevelerEnable, false),
    Always(&Params::IeqAmount, 10),
    Always(&Params::VolmaxBoost, 144),
    Always(&Params::BassEnhancerBoost, 0),
};
// clang-format on

} // namespace

FALO::InitTimeParams TumiConfigurationParameters::GetBaseInitTimeParams(ProfileType profile) {
    Log::Debug("Base TUMI init-time parameters for {} profile requested", profile);
    auto record = CommonInitTimeParams();
    record.MiProcessDisable = false;
    return record;
}

FALO::RunTimeParams TumiConfigurationParameters::GetBaseRunTimeParams(ProfileType profile) {
    Log::Debug("Base TUMI runtime parameters for {} profile requested", profile);
    return Build(RUN_TIME_PARAMS, profile);
}

} // namespace Orvex::Common::AudioConfiguration
