/*
 * Defines the binary image, the JSON form and the limits of `RunTimeParams`. One table of fields
 * drives `Serialize`, `WriteJson`, `ReadJson` and `Hash` in `BaseByteWritable`, so its order and
 * its names are both part of the external format. `Serialize` runs the checks before it walks the
 * table, so a record that fails them throws before a byte is appended. The nested blocks are
 * checked once more, one at a time, as `OptionalBinaryWriter::Write` reaches them.
 */
#include "parameter-records/FALO/RunTimeParams.h"

#include "parameter-records/FALO/Constants.h"
#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO;

// The blocks have their layouts in a file of their own.
extern template struct BaseByteWritable<MixMatrix>;
// `Layout` is only declared for these blocks here. The extern declarations keep the compiler from
// instantiating their members in this file, where `Serialize` would find no `FIELDS` and
// `Validate` would see no checks and become empty. A new block type used by the record needs a
// line here too.
extern template struct BaseByteWritable<ProcessOptimizerConfig>;
extern template struct BaseByteWritable<IeqConfig>;
extern template struct BaseByteWritable<GraphicEqualizerConfig>;
extern template struct BaseByteWritable<AudioOptimizerConfig>;
extern template struct BaseByteWritable<RegulatorTuning>;
extern template struct BaseByteWritable<VirtualBassFreqs>;
extern template struct BaseByteWritable<VirtualBassSubgains>;
extern template struct BaseByteWritable<AdvancedSpeakerVirtualizerRenderingConfig>;
extern template struct BaseByteWritable<DynamicSpeakerOptimizationSpeakerInterval>;

namespace {

// Requires one coefficient for each pair of process channel and output channel. If the mode has 8
// process channels and there are 2 outputs, the matrix must hold exactly 16; 15 or 17 throw. With
// a channel count of 0 only an empty matrix fits.
void CheckMixMatrix(const MixMatrix& matrix, OutputMode mode, std::optional<std::int32_t> channelCount) {
    if (!channelCount) {
        throw ArgumentException("Channel count must be specified if a mix matrix is specified");
    }
    // Held in 64 bits so that the product below cannot overflow: 8 process channels times a
    // channel count of 536870912 is 4294967296, which does not fit in 32 bits.
    const std::int64_t processChannels = Constants::JuvVrGetProcessChannels(static_cast<std::int32_t>(mode));
    if (std::ssize(matrix.Coefficients) != processChannels * *channelCount) {
        throw ArgumentException(
            Format("Mix matrix coefficient count {} invalid for output mode {} and output channel count {}.",
                   matrix.CoefficientCount(), mode, channelCount));
    }
}

void CheckOptimizationAmount(std::int32_t amount) {
    constexpr auto LOWEST = Constants::DYNAMIC_SPEAKER_OPTIMIZATION_AMOUNT_MIN;
    constexpr auto HIGHEST = Constants::DYNAMIC_SPEAKER_OPTIMIZATION_AMOUNT_MAX;
    // Both bounds are themselves valid amounts.
    if (amount < LOWEST || amount > HIGHEST) {
        throw ArgumentOutOfRangeException(
            Format("DynamicSpeakerOptimizationAmount must be in range [{}, {}], but got {}", LOWEST, HIGHEST, amount));
    }
}

} // namespace

template <>
struct Layout<RunTimeParams> {
    // The image has no names or offsets, so a reader finds a field only by its position:
    // inserting, removing or swapping rows moves what follows. Every member is optional and costs
    // one presence byte, followed by the value if there is one. The 68 rows of an empty record
    // thus give 68 zero bytes. Setting only `OutputMode` gives 72: a one, four bytes for the mode
    // and 67 zeros. The strings are the JSON names and need not match the members, as `ieq_bands`
    // for `IeqConfig` shows.
    static constexpr auto FIELDS = std::tuple{
        Field{"output_mode", &RunTimeParams::OutputMode},
        Field{"mix_matrix", &RunTimeParams::MixMatrix},
        Field{"pregain", &RunTimeParams::PreGain},
        Field{"postgain", &RunTimeParams::PostGain},
        Field{"system_gain", &RunTimeParams::SystemGain},
        Field{"calibration_boost", &RunTimeParams::CalibrationBoost},
        Field{"process_optimizer_enable", &RunTimeParams::ProcessOptimizerEnable},
        Field{"process_optimizer_config", &RunTimeParams::ProcessOptimizerConfig},
        Field{"surround_decoder_enable", &RunTimeParams::SurroundDecoderEnable},
        Field{"virtualizer_headphone_late_gain", &RunTimeParams::VirtualizerHeadphoneLateGain},
        Field{"virtualizer_front_speaker_angle", &RunTimeParams::VirtualizerFrontSpeakerAngle},
        Field{"virtualizer_surround_speaker_angle", &RunTimeParams::VirtualizerSurroundSpeakerAngle},
        Field{"virtualizer_height_speaker_angle", &RunTimeParams::VirtualizerHeightSpeakerAngle},
        Field{"surround_boost", &RunTimeParams::SurroundBoost},
        Field{"mi2ieq_steering_enable", &RunTimeParams::Mi2IeqSteeringEnable},
        Field{"mi2px_leveler_steering_enable", &RunTimeParams::Mi2PxLevelerSteeringEnable},
        Field{"mi2dialog_enhancer_steering_enable", &RunTimeParams::Mi2DialogEnhancerSteeringEnable},
        Field{"mi2surround_compressor_steering_enable", &RunTimeParams::Mi2SurroundCompressorSteeringEnable},
        Field{"volume_leveler_amount", &RunTimeParams::VolumeLevelerAmount},
        Field{"volume_leveler_in_target", &RunTimeParams::VolumeLevelerInTarget},
        Field{"volume_leveler_out_target", &RunTimeParams::VolumeLevelerOutTarget},
        Field{"volume_leveler_enable", &RunTimeParams::VolumeLevelerEnable},
        Field{"volume_modeler_calibration", &RunTimeParams::VolumeModelerCalibration},
        Field{"volume_modeler_enable", &RunTimeParams::VolumeModelerEnable},
        Field{"ieq_bands", &RunTimeParams::IeqConfig},
        Field{"ieq_enable", &RunTimeParams::IeqEnable},
        Field{"ieq_amount", &RunTimeParams::IeqAmount},
        Field{"de_enable", &RunTimeParams::DeEnable},
        Field{"de_amount", &RunTimeParams::DeAmount},
        Field{"de_ducking", &RunTimeParams::DeDucking},
        Field{"volmax_boost", &RunTimeParams::VolmaxBoost},
        Field{"graphic_equalizer_enable", &RunTimeParams::GraphicEqualizerEnable},
        Field{"graphic_equalizer_config", &RunTimeParams::GraphicEqualizerConfig},
        Field{"audio_optimizer_enable", &RunTimeParams::AudioOptimizerEnable},
        Field{"audio_optimizer_config", &RunTimeParams::AudioOptimizerConfig},
        Field{"height_filter_mode", &RunTimeParams::HeightFilterMode},
        Field{"bass_enhancer_enable", &RunTimeParams::BassEnhancerEnable},
        Field{"bass_enhancer_boost", &RunTimeParams::BassEnhancerBoost},
        Field{"bass_enhancer_cutoff_frequency", &RunTimeParams::BassEnhancerCutoffFrequency},
        Field{"bass_enhancer_width", &RunTimeParams::BassEnhancerWidth},
        Field{"bass_extraction_enable", &RunTimeParams::BassExtractionEnable},
        Field{"bass_extraction_cutoff_frequency", &RunTimeParams::BassExtractionCutoffFrequency},
        Field{"regulator_tuning", &RunTimeParams::RegulatorTuning},
        Field{"regulator_overdrive", &RunTimeParams::RegulatorOverdrive},
        Field{"regulator_timbre_preservation", &RunTimeParams::RegulatorTambrePreservation},
        Field{"regulator_relaxation_amount", &RunTimeParams::RegulatorRelaxationAmount},
        Field{"regulator_speaker_distortion_enable", &RunTimeParams::RegulatorSpeakerDistortionEnable},
        Field{"regulator_enable", &RunTimeParams::RegulatorEnable},
        Field{"channel_count", &RunTimeParams::ChannelCount},
        Field{"stereo_cp_bypass_mode", &RunTimeParams::StereoCPBypassMode},
        Field{"stereo_bypass_juv_dll", &RunTimeParams::StereoBypassJuvDll},
        Field{"volume_leveler_drc_enable", &RunTimeParams::VolumeLevelerDRCEnable},
        Field{"eyes_tracking_enable", &RunTimeParams::EyesTrackingEnable},
        Field{"speaker_virtualizer_mode", &RunTimeParams::SpeakerVirtualizerMode},
        Field{"speaker_virtualizer_start_bin", &RunTimeParams::SpeakerVirtualizerStartBin},
        Field{"volume_leveler_compressor_enable", &RunTimeParams::VolumeLevelerCompressorEnable},
        Field{"output_mode_v2_deprecated", &RunTimeParams::OutputModeV2Deprecated},
        Field{"mi2adaptive_virtualizer_steering_enable", &RunTimeParams::Mi2AdaptiveVirtualizerSteeringEnable},
        Field{"virtual_bass_mode", &RunTimeParams::VirtualBassMode},
        Field{"virtual_bass_src_freqs", &RunTimeParams::VirtualBassSrcFreqs},
        Field{"virtual_bass_overall_gain", &RunTimeParams::VirtualBassOverallGain},
        Field{"virtual_bass_slope_gain", &RunTimeParams::VirtualBassSlopeGain},
        Field{"virtual_bass_subgains", &RunTimeParams::VirtualBassSubgains},
        Field{"virtual_bass_mix_freqs", &RunTimeParams::VirtualBassMixFreqs},
        Field{"speaker_virtualizer_rendering_config", &RunTimeParams::SpeakerVirtualizerRenderingConfig},
        Field{"dynamic_speaker_optimization_amount", &RunTimeParams::DynamicSpeakerOptimizationAmount},
        Field{"dynamic_speaker_optimization_speaker_interval",
              &RunTimeParams::DynamicSpeakerOptimizationSpeakerInterval},
        Field{"z_distance", &RunTimeParams::ZDistance},
    };
    // `Reading` stays false, so `ReadJson` does not run the checks below. A record can be read
    // with a mix matrix but no channel count and be completed later; it is `Serialize` that
    // refuses it.
    static constexpr Moments VALIDATED_ON{.Serializing = true};

    // The checks run in order and the first that fails throws, so a caller learns of one problem
    // at a time. An empty record passes them all.
    static void Validate(const RunTimeParams& record) {
        // The expected size depends on the output mode, so the comparison is made only when both
        // are present. The channel count is passed on as an optional because its absence is an
        // error only in this case.
        if (record.OutputMode && record.MixMatrix) {
            CheckMixMatrix(*record.MixMatrix, *record.OutputMode, record.ChannelCount);
        }
        // An empty optional compares less than any value, so an absent channel count passes
        // without a separate test. The maximum itself is allowed.
        if (record.ChannelCount > Constants::MAX_OUTPUT_CHANNELS) {
            throw ArgumentException(Format("The channel count of {} is greater than the max value of {}",
                                           record.ChannelCount, Constants::MAX_OUTPUT_CHANNELS));
        }
        if (record.DynamicSpeakerOptimizationAmount) {
            CheckOptimizationAmount(*record.DynamicSpeakerOptimizationAmount);
        }
        // `Write` validates this block again when its turn comes, but by then nearly all of the
        // image has been appended. Checking it here makes a bad interval fail before the first
        // byte.
        if (record.DynamicSpeakerOptimizationSpeakerInterval) {
            record.DynamicSpeakerOptimizationSpeakerInterval->Validate();
        }
    }
};
// Generates the member functions whose bodies are in `Layout.h`; files that include only the
// record's header link against these. It has to come after the `Layout` specialisation, which must
// be known before anything instantiates from it.
template struct BaseByteWritable<RunTimeParams>;

} // namespace Orvex::SpatialSound
