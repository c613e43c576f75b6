#include "parameter-records/FALO/QUORM/RunTimeParams.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO::QUORM;

// The blocks have their layouts in a file of their own.
extern template struct BaseByteWritable<ChannelGains>;
extern template struct BaseByteWritable<ChannelMutes>;
extern template struct BaseByteWritable<FilterConfig>;
extern template struct BaseByteWritable<AudioOptimizerGains>;
extern template struct BaseByteWritable<RegulatorThresholds>;
extern template struct BaseByteWritable<RegulatorIsolatedBands>;
extern template struct BaseByteWritable<RegulatorStressAmount>;
extern template struct BaseByteWritable<MbCompressorTuning>;
extern template struct BaseByteWritable<SlidingBassLevels>;
extern template struct BaseByteWritable<SlidingBassGainCurves>;

template <>
struct Layout<RunTimeParams> {
    static constexpr auto FIELDS = std::tuple{
        Field{"system_gain", &RunTimeParams::SystemGain},
        Field{"postgain", &RunTimeParams::Postgain},
        Field{"channel_gains", &RunTimeParams::ChannelGains},
        Field{"channel_mutes", &RunTimeParams::ChannelMutes},
        Field{"filter_config", &RunTimeParams::FilterConfig},
        Field{"audio_optimizer_enable", &RunTimeParams::AudioOptimizerEnable},
        Field{"audio_optimizer_gains", &RunTimeParams::AudioOptimizerGains},
        Field{"regulator_thresholds", &RunTimeParams::RegulatorThresholds},
        Field{"regulator_independent_enable", &RunTimeParams::RegulatorIndependentEnable},
        Field{"regulator_isolated_bands", &RunTimeParams::RegulatorIsolatedBands},
        Field{"regulator_timbre_preservation", &RunTimeParams::RegulatorTimbrePreservation},
        Field{"regulator_distortion_slope", &RunTimeParams::RegulatorDistortionSlope},
        Field{"regulator_stress_amount", &RunTimeParams::RegulatorStressAmount},
        Field{"regulator_speaker_distortion_enable", &RunTimeParams::RegulatorSpeakerDistortionEnable},
        Field{"peak_level", &RunTimeParams::PeakLevel},
        Field{"mb_compressor_enable", &RunTimeParams::MbCompressorEnable},
        Field{"mb_compressor_tuning", &RunTimeParams::MbCompressorTuning},
        Field{"compressor_channel_deviation", &RunTimeParams::CompressorChannelDeviation},
        Field{"mb_compressor_agc_enable", &RunTimeParams::MbCompressorAgcEnable},
        Field{"target_power_level", &RunTimeParams::TargetPowerLevel},
        Field{"mb_compressor_slow_gain_enable", &RunTimeParams::MbCompressorSlowGainEnable},
        Field{"mb_compressor_bgroup0_slow_gain_mix_level", &RunTimeParams::MbCompressorBgroup0SlowGainMixLevel},
        Field{"sliding_bass_enable", &RunTimeParams::SlidingBassEnable},
        Field{"sliding_bass_band_boundary", &RunTimeParams::SlidingBassBandBoundary},
        Field{"sliding_bass_attack_time", &RunTimeParams::SlidingBassAttackTime},
        Field{"sliding_bass_release_time", &RunTimeParams::SlidingBassReleaseTime},
        Field{"sliding_bass_max_levels", &RunTimeParams::SlidingBassMaxLevels},
        Field{"sliding_bass_min_levels", &RunTimeParams::SlidingBassMinLevels},
        Field{"sliding_bass_gain_curves", &RunTimeParams::SlidingBassGainCurves},
        Field{"noise_gate_enable", &RunTimeParams::NoiseGateEnable},
        Field{"noise_gate_threshold", &RunTimeParams::NoiseGateThreshold},
        Field{"ultrasonic_pilot_enable", &RunTimeParams::UltrasonicPilotEnable},
    };
};
template struct BaseByteWritable<RunTimeParams>;

} // namespace Orvex::SpatialSound
