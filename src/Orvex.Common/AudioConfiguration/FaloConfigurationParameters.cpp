/*
 * Supplies the headphone renderer's starting parameters for a profile. The run-time record comes
 * from a table with one column for each of six profiles, followed by entries that hold a single
 * value for them all; `Build` picks the values for the profile asked for. The init-time record is
 * the common one with a single flag changed.
 */
#include "Orvex.Common/AudioConfiguration/FaloConfigurationParameters.h"

#include "Orvex.Common/AudioConfiguration/PresetTable.h"
#include "Orvex.Common/Logger/Log.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace PresetTable;
using Params = FALO::RunTimeParams;

// Short names keep the table's columns aligned. Values go by position, so a swapped pair in a row
// would silently change two profiles. Amount and enable are separate rows: Music has the leveler
// enabled with amount 0, Custom has it disabled with amount 2.
constexpr auto HEIGHT = FALO::OutputMode::JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE_HEIGHT;
constexpr auto STEREO = FALO::OutputMode::JUV_OUTPUT_MODE_PROCESS_2;
constexpr auto FLAT = &JuvCommonConfigurationParameters::ZeroGeq;

// clang-format off
constexpr auto RUN_TIME_PARAMS = std::tuple{
    //                                    Dynamic  Movie    Music    Game     Voice    Custom
    Row{&Params::OutputMode,             {HEIGHT,  HEIGHT,  STEREO,  HEIGHT,  STEREO,  HEIGHT}},
    Row{&Params::VolumeLevelerAmount,    {4,       4,       0,       0,       0,       2}},
    Row{&Params::VolumeLevelerEnable,    {true,    true,    true,    false,   false,   false}},
    Row{&Params::IeqAmount,              {10,      10,      8,       10,      0,       0}},
    Row{&Params::GraphicEqualizerConfig, {nullptr, nullptr, nullptr, nullptr, nullptr, FLAT}},

    Always(&Params::VirtualizerHeadphoneLateGain, 0),
    Always(&Params::VirtualizerFrontSpeakerAngle, 5),
    Always(&Params::VirtualizerSurroundSpeakerAngle, 5),
    Always(&Params::VirtualizerHeightSpeakerAngle, 5),
    Always(&Params::IeqConfig, BalancedCurve),
    Always(&Params::DeEnable, false),
    Always(&Params::DeAmount, 0),
    Always(&Params::VolmaxBoost, 64),
    Always(&Params::BassEnhancerBoost, 192),
};
// clang-format on

} // namespace

// The profile is merely logged; the record is the same for each.
FALO::InitTimeParams FaloConfigurationParameters::GetBaseInitTimeParams(ProfileType profile) {
    Log::Debug("Base FALO init-time parameters for {} profile requested", profile);
    // `auto` makes a separate record, so setting the flag leaves the common one as it was.
    auto record = CommonInitTimeParams();
    record.MiProcessDisable = true;
    return record;
}

FALO::RunTimeParams FaloConfigurationParameters::GetBaseRunTimeParams(ProfileType profile) {
    Log::Debug("Base FALO runtime parameters for {} profile requested", profile);
    // A profile without a column fails in here, after the request has been logged.
    return Build(RUN_TIME_PARAMS, profile);
}

} // namespace Orvex::Common::AudioConfiguration
