#include "Orvex.Common/AudioConfiguration/PresetTable.h"

#include "Orvex.Common/AudioConfiguration/JuvCommonConfigurationParameters.h"
#include "Orvex.Common/AudioConfiguration/ProfileTypeHelper.h"
#include "base/Exception.h"
#include "base/Format.h"

#include <algorithm>

namespace Orvex::Common::AudioConfiguration::PresetTable {
namespace {

using Params = FALO::RunTimeParams;

constexpr std::array<ProfileType, COLUMN_COUNT> COLUMNS{ProfileType::Dynamic, ProfileType::Movie, ProfileType::Music,
                                                        ProfileType::Game,    ProfileType::Voice, ProfileType::Custom1};

// clang-format off
constexpr auto COMMON_ROWS = std::tuple{
    //                                                 Dynamic Movie  Music  Game   Voice  Custom
    Row{&Params::SurroundDecoderEnable,               {true,   true,  false, true,  false, true}},
    Row{&Params::SurroundBoost,                       {96,     96,    0,     0,     0,     48}},
    Row{&Params::Mi2IeqSteeringEnable,                {true,   false, false, false, false, false}},
    Row{&Params::Mi2PxLevelerSteeringEnable,          {true,   false, false, false, false, false}},
    Row{&Params::Mi2SurroundCompressorSteeringEnable, {true,   false, false, false, false, false}},
    Row{&Params::IeqEnable,                           {true,   false, true,  false, false, false}},
    Row{&Params::GraphicEqualizerEnable,              {false,  false, false, false, false, true}},
    Row{&Params::RegulatorEnable,                     {true,   false, false, false, false, false}},

    Always(&Params::PreGain, 0),
    Always(&Params::PostGain, 0),
    Always(&Params::SystemGain, 0),
    Always(&Params::CalibrationBoost, 0),
    Always(&Params::ProcessOptimizerEnable, false),
    Always(&Params::Mi2DialogEnhancerSteeringEnable, false),
    Always(&Params::VolumeLevelerInTarget, -320),
    Always(&Params::VolumeLevelerOutTarget, -320),
    Always(&Params::VolumeModelerCalibration, 0),
    Always(&Params::VolumeModelerEnable, false),
    Always(&Params::DeDucking, 0),
    Always(&Params::AudioOptimizerEnable, false),
    Always(&Params::HeightFilterMode, FALO::HeightFilterMode::JUV_HEIGHT_FILTER_DISABLED),
    Always(&Params::BassEnhancerEnable, false),
    Always(&Params::BassEnhancerCutoffFrequency, 200),
    Always(&Params::BassEnhancerWidth, 16),
    Always(&Params::BassExtractionEnable, false),
    Always(&Params::BassExtractionCutoffFrequency, 200),
    Always(&Params::RegulatorOverdrive, 0),
    Always(&Params::RegulatorTambrePreservation, 12),
    Always(&Params::RegulatorRelaxationAmount, 96),
    Always(&Params::RegulatorSpeakerDistortionEnable, false),
    Always(&Params::ChannelCount, 2),
    Always(&Params::StereoCPBypassMode, FALO::StereoCPBypassMode::JUV_CP_BYPASS_MODE_SKIP_VIRTUALIZATION),
    Always(&Params::StereoBypassJuvDll, false),
};
// clang-format on

} // namespace

std::size_t ColumnOf(ProfileType profile) {
    const auto column =
        std::ranges::find(COLUMNS, ProfileTypeHelper::IsCustom(profile) ? ProfileType::Custom1 : profile);
    if (column == COLUMNS.end()) {
        throw KeyNotFoundException(Format("There is no preset for the profile '{}'", profile));
    }
    return column - COLUMNS.begin();
}

FALO::IeqConfig BalancedCurve() {
    return JuvCommonConfigurationParameters::IeqConfigurations(IntelligentEqualizerType::Balanced);
}

FALO::InitTimeParams CommonInitTimeParams() {
    return {
        .VirtualBassProcessEnable = false,
        .Mode = FALO::JuvMode::JUV_MODE_FULL_SUPPORT,
        .DynamicSpeakerOptimizationEnable = false,
    };
}

FALO::RunTimeParams CommonRunTimeParams(std::size_t column) {
    FALO::RunTimeParams record;
    Apply(COMMON_ROWS, record, column);
    return record;
}

} // namespace Orvex::Common::AudioConfiguration::PresetTable
