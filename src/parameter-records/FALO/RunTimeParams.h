/*
 * Declares a record in which every setting is optional, so that one left unset differs from one
 * set to zero or false. An unset member is written as a single zero byte, a set one as a one
 * followed by its value. The members stand in the same order as the rows of the `Layout` table,
 * but it is the table that fixes the image, so a new member needs a row there as well.
 */
#pragma once

#include "parameter-records/BaseByteWritable.h"
#include "parameter-records/FALO/Enumerations.h"
#include "parameter-records/FALO/RunTimeBlocks.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::FALO {

/// What may change while the headphone or the built-in-speaker renderer runs.
struct RunTimeParams : BaseByteWritable<RunTimeParams> {
    // Sets this record apart from the other `RunTimeParams` types, which have keys of their own.
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_v2_1_1_run_time_params";

    // The type is qualified where a member bears the same name. Unqualified, the name would change
    // its meaning within the class, which C++ does not allow.
    std::optional<FALO::OutputMode> OutputMode;
    // When `OutputMode` is set too, `ChannelCount` must be present and the number of coefficients
    // must match both, or serializing throws.
    std::optional<FALO::MixMatrix> MixMatrix;
    std::optional<std::int32_t> PreGain;
    std::optional<std::int32_t> PostGain;
    std::optional<std::int32_t> SystemGain;
    std::optional<std::int32_t> CalibrationBoost;
    std::optional<bool> ProcessOptimizerEnable;
    std::optional<FALO::ProcessOptimizerConfig> ProcessOptimizerConfig;
    std::optional<bool> SurroundDecoderEnable;
    std::optional<std::int32_t> VirtualizerHeadphoneLateGain;
    std::optional<std::int32_t> VirtualizerFrontSpeakerAngle;
    std::optional<std::int32_t> VirtualizerSurroundSpeakerAngle;
    std::optional<std::int32_t> VirtualizerHeightSpeakerAngle;
    std::optional<std::int32_t> SurroundBoost;
    std::optional<bool> Mi2IeqSteeringEnable;
    std::optional<bool> Mi2PxLevelerSteeringEnable;
    std::optional<bool> Mi2DialogEnhancerSteeringEnable;
    std::optional<bool> Mi2SurroundCompressorSteeringEnable;
    std::optional<std::int32_t> VolumeLevelerAmount;
    std::optional<std::int32_t> VolumeLevelerInTarget;
    std::optional<std::int32_t> VolumeLevelerOutTarget;
    std::optional<bool> VolumeLevelerEnable;
    std::optional<std::int32_t> VolumeModelerCalibration;
    std::optional<bool> VolumeModelerEnable;
    std::optional<FALO::IeqConfig> IeqConfig;
    std::optional<bool> IeqEnable;
    std::optional<std::int32_t> IeqAmount;
    std::optional<bool> DeEnable;
    std::optional<std::int32_t> DeAmount;
    std::optional<std::int32_t> DeDucking;
    std::optional<std::int32_t> VolmaxBoost;
    std::optional<bool> GraphicEqualizerEnable;
    std::optional<FALO::GraphicEqualizerConfig> GraphicEqualizerConfig;
    std::optional<bool> AudioOptimizerEnable;
    std::optional<FALO::AudioOptimizerConfig> AudioOptimizerConfig;
    std::optional<FALO::HeightFilterMode> HeightFilterMode;
    std::optional<bool> BassEnhancerEnable;
    std::optional<std::int32_t> BassEnhancerBoost;
    std::optional<std::int32_t> BassEnhancerCutoffFrequency;
    std::optional<std::int32_t> BassEnhancerWidth;
    std::optional<bool> BassExtractionEnable;
    std::optional<std::int32_t> BassExtractionCutoffFrequency;
    std::optional<FALO::RegulatorTuning> RegulatorTuning;
    std::optional<std::int32_t> RegulatorOverdrive;
    // Its JSON name is `regulator_timbre_preservation`, spelled differently from the member.
    std::optional<std::int32_t> RegulatorTambrePreservation;
    std::optional<std::int32_t> RegulatorRelaxationAmount;
    std::optional<bool> RegulatorSpeakerDistortionEnable;
    std::optional<bool> RegulatorEnable;
    std::optional<std::int32_t> ChannelCount;
    std::optional<FALO::StereoCPBypassMode> StereoCPBypassMode;
    std::optional<bool> StereoBypassJuvDll;
    std::optional<bool> VolumeLevelerDRCEnable;
    std::optional<bool> EyesTrackingEnable;
    std::optional<FALO::SpeakerVirtualizerMode> SpeakerVirtualizerMode;
    std::optional<std::int32_t> SpeakerVirtualizerStartBin;
    std::optional<bool> VolumeLevelerCompressorEnable;
    // Still has its place in the image; dropping it would move every later field forward by at
    // least its presence byte.
    std::optional<FALO::OutputModeV2Deprecated> OutputModeV2Deprecated;
    std::optional<bool> Mi2AdaptiveVirtualizerSteeringEnable;
    std::optional<FALO::VirtualBassMode> VirtualBassMode;
    std::optional<VirtualBassFreqs> VirtualBassSrcFreqs;
    std::optional<std::int32_t> VirtualBassOverallGain;
    std::optional<std::int32_t> VirtualBassSlopeGain;
    std::optional<FALO::VirtualBassSubgains> VirtualBassSubgains;
    std::optional<VirtualBassFreqs> VirtualBassMixFreqs;
    std::optional<AdvancedSpeakerVirtualizerRenderingConfig> SpeakerVirtualizerRenderingConfig;
    // Checked against an inclusive range when the record is serialized.
    std::optional<std::int32_t> DynamicSpeakerOptimizationAmount;
    std::optional<FALO::DynamicSpeakerOptimizationSpeakerInterval> DynamicSpeakerOptimizationSpeakerInterval;
    std::optional<std::int32_t> ZDistance;

    // Two optionals are equal if both are empty or both hold equal values, so an unset bool is not
    // equal to one set to false.
    bool operator==(const RunTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO
