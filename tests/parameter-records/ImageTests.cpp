#include "base/Json.h"
#include "base/Text.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/NALBE/RunTimeParams.h"
#include "parameter-records/FALO/QUORM/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/RunTimeParams.h"
#include "parameter-records/FALO/RealTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"
#include "parameter-records/FALO/VolaroProfile/RunTimeParams.h"
#include "parameter-records/GRESK/RunTimeParams.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvex::SpatialSound {
namespace {

using namespace FALO;

std::string Hex(std::string_view spaced) {
    return ReplaceAll(ReplaceAll(spaced, " ", ""), "\n", "");
}

/// The three forms of one record must agree, in both directions where there are two.
template <class Record>
void ExpectForms(const Record& record, std::string_view json, std::string_view image) {
    EXPECT_EQ(ToHex(record.ToImage()), Hex(image));
    EXPECT_EQ(SerializeJson(record), JsonText(ParseJson(json)));
    const auto read = DeserializeJson<Record>(json, {.RefuseUnknownMembers = true});
    EXPECT_TRUE(read == record);
    EXPECT_EQ(std::hash<Record>()(read), record.Hash());
    EXPECT_FALSE(record == Record());
    EXPECT_NE(record.Hash(), Record().Hash());
}

TEST(RecordImage, AnEmptyRecordIsOneZeroAField) {
    EXPECT_EQ(RunTimeParams().ToImage(), Bytes(68));
    EXPECT_EQ(InitTimeParams().ToImage(), Bytes(7));
    EXPECT_EQ(RealTimeParams().ToImage(), Bytes(1));
    EXPECT_EQ(QUORM::RunTimeParams().ToImage(), Bytes(32));
}

TEST(RecordImage, TheRunTimeRecordWithEveryFieldSet) {
    RunTimeParams record{
        .OutputMode = OutputMode::JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE,
        .MixMatrix = MixMatrix{.Coefficients = {16384, -1}},
        .PreGain = 3,
        .PostGain = 4,
        .SystemGain = 5,
        .CalibrationBoost = 6,
        .ProcessOptimizerEnable = true,
        .ProcessOptimizerConfig =
            ProcessOptimizerConfig{.CenterFrequencies = {47, 141},
                                   .ChannelConfigs = {std::nullopt, ChannelConfiguration{.Gains = {1, 2}}}},
        .SurroundDecoderEnable = false,
        .VirtualizerHeadphoneLateGain = 10,
        .VirtualizerFrontSpeakerAngle = 11,
        .VirtualizerSurroundSpeakerAngle = 12,
        .VirtualizerHeightSpeakerAngle = 13,
        .SurroundBoost = 14,
        .Mi2IeqSteeringEnable = true,
        .Mi2PxLevelerSteeringEnable = false,
        .Mi2DialogEnhancerSteeringEnable = true,
        .Mi2SurroundCompressorSteeringEnable = false,
        .VolumeLevelerAmount = 19,
        .VolumeLevelerInTarget = 20,
        .VolumeLevelerOutTarget = 21,
        .VolumeLevelerEnable = true,
        .VolumeModelerCalibration = 23,
        .VolumeModelerEnable = false,
        .IeqConfig = IeqConfig{.Bands = {{.CenterFrequency = 47, .Gain = -2}}},
        .IeqEnable = true,
        .IeqAmount = 27,
        .DeEnable = false,
        .DeAmount = 29,
        .DeDucking = 30,
        .VolmaxBoost = 31,
        .GraphicEqualizerEnable = true,
        .GraphicEqualizerConfig = GraphicEqualizerConfig{.Bands = {{.CenterFrequency = 141, .Gain = 33}}},
        .AudioOptimizerEnable = false,
        .AudioOptimizerConfig =
            AudioOptimizerConfig{.CenterFrequencies = {35}, .ChannelConfigs = {ChannelConfiguration{.Gains = {7}}}},
        .HeightFilterMode = HeightFilterMode::JUV_HEIGHT_FILTER_UP_FIRING,
        .BassEnhancerEnable = true,
        .BassEnhancerBoost = 38,
        .BassEnhancerCutoffFrequency = 39,
        .BassEnhancerWidth = 40,
        .BassExtractionEnable = false,
        .BassExtractionCutoffFrequency = 42,
        .RegulatorTuning =
            RegulatorTuning{
                .Bands = {{.CenterFrequency = 43, .LowThreshold = -192, .HighThreshold = 1, .IsIsolated = true}}},
        .RegulatorOverdrive = 44,
        .RegulatorTambrePreservation = 45,
        .RegulatorRelaxationAmount = 46,
        .RegulatorSpeakerDistortionEnable = true,
        .RegulatorEnable = false,
        .ChannelCount = 1,
        .StereoCPBypassMode = StereoCPBypassMode::JUV_CP_BYPASS_MODE_SKIP_VIRTUALIZATION,
        .StereoBypassJuvDll = true,
        .VolumeLevelerDRCEnable = false,
        .EyesTrackingEnable = true,
        .SpeakerVirtualizerMode = SpeakerVirtualizerMode::JUV_SPEAKER_VIRTUALIZER_ADVANCED,
        .SpeakerVirtualizerStartBin = 55,
        .VolumeLevelerCompressorEnable = false,
        .OutputModeV2Deprecated = OutputModeV2Deprecated::JUV_OUTPUT_MODE_DEPRECATED,
        .Mi2AdaptiveVirtualizerSteeringEnable = true,
        .VirtualBassMode = VirtualBassMode::JUV_VIRTUAL_BASS_MODE_FULL,
        .VirtualBassSrcFreqs = VirtualBassFreqs{.LowFreq = 60, .HighFreq = 4294967295},
        .VirtualBassOverallGain = 61,
        .VirtualBassSlopeGain = 62,
        .VirtualBassSubgains = VirtualBassSubgains{.SubGains = {63}},
        .VirtualBassMixFreqs = VirtualBassFreqs{.LowFreq = 64, .HighFreq = 256},
        .SpeakerVirtualizerRenderingConfig = AdvancedSpeakerVirtualizerRenderingConfig{{}, 1, 2, 3, 4, 5, 6, 7, 8},
        .DynamicSpeakerOptimizationAmount = 8,
        .DynamicSpeakerOptimizationSpeakerInterval =
            DynamicSpeakerOptimizationSpeakerInterval{.SpeakerIntervals = {50, 1000}},
        .ZDistance = 68,
    };
    record.AudioOptimizerConfig->ChannelConfigs.resize(10);

    constexpr auto JSON = R"({
        "output_mode": 8, "mix_matrix": {"coefficients": [16384, -1]}, "pregain": 3, "postgain": 4, "system_gain": 5,
        "calibration_boost": 6, "process_optimizer_enable": true,
        "process_optimizer_config": {"center_frequencies": [47, 141], "channel_configs": [null, {"gains": [1, 2]}]},
        "surround_decoder_enable": false, "virtualizer_headphone_late_gain": 10, "virtualizer_front_speaker_angle": 11,
        "virtualizer_surround_speaker_angle": 12, "virtualizer_height_speaker_angle": 13, "surround_boost": 14,
        "mi2ieq_steering_enable": true, "mi2px_leveler_steering_enable": false,
        "mi2dialog_enhancer_steering_enable": true, "mi2surround_compressor_steering_enable": false,
        "volume_leveler_amount": 19, "volume_leveler_in_target": 20, "volume_leveler_out_target": 21,
        "volume_leveler_enable": true, "volume_modeler_calibration": 23, "volume_modeler_enable": false,
        "ieq_bands": {"bands": [{"center_frequency": 47, "gain": -2}]}, "ieq_enable": true, "ieq_amount": 27,
        "de_enable": false, "de_amount": 29, "de_ducking": 30, "volmax_boost": 31, "graphic_equalizer_enable": true,
        "graphic_equalizer_config": {"bands": [{"center_frequency": 141, "gain": 33}]}, "audio_optimizer_enable": false,
        "audio_optimizer_config": {"center_frequencies": [35],
            "channel_configs": [{"gains": [7]}, null, null, null, null, null, null, null, null, null]},
        "height_filter_mode": 2, "bass_enhancer_enable": true, "bass_enhancer_boost": 38,
        "bass_enhancer_cutoff_frequency": 39, "bass_enhancer_width": 40, "bass_extraction_enable": false,
        "bass_extraction_cutoff_frequency": 42,
        "regulator_tuning": {"bands": [
            {"center_frequency": 43, "low_threshold": -192, "high_threshold": 1, "is_isolated": true}]},
        "regulator_overdrive": 44, "regulator_timbre_preservation": 45, "regulator_relaxation_amount": 46,
        "regulator_speaker_distortion_enable": true, "regulator_enable": false, "channel_count": 1,
        "stereo_cp_bypass_mode": 1, "stereo_bypass_juv_dll": true, "volume_leveler_drc_enable": false,
        "eyes_tracking_enable": true, "speaker_virtualizer_mode": 2, "speaker_virtualizer_start_bin": 55,
        "volume_leveler_compressor_enable": false, "output_mode_v2_deprecated": -1,
        "mi2adaptive_virtualizer_steering_enable": true, "virtual_bass_mode": 3,
        "virtual_bass_src_freqs": {"low_freq": 60, "high_freq": 4294967295}, "virtual_bass_overall_gain": 61,
        "virtual_bass_slope_gain": 62, "virtual_bass_subgains": {"subgains": [63]},
        "virtual_bass_mix_freqs": {"low_freq": 64, "high_freq": 256},
        "speaker_virtualizer_rendering_config": {"steerer_source_distance": 1, "far_scale": 2, "mid_scale": 3,
            "near_scale": 4, "b_near_is_anechoic": 5, "lr_render_mode": 6, "center_render_mode": 7,
            "remaining_render_mode": 8},
        "dynamic_speaker_optimization_amount": 8,
        "dynamic_speaker_optimization_speaker_interval": {"speaker_intervals": [50, 1000]}, "z_distance": 68})";

    ExpectForms(record, JSON, R"(
        0108000000  01 02000000 00400000 FFFFFFFF  0103000000 0104000000 0105000000 0106000000 0101
        01 02000000 2F000000 8D000000 00 01 01000000 02000000
        0100 010A000000 010B000000 010C000000 010D000000 010E000000 0101 0100 0101 0100
        0113000000 0114000000 0115000000 0101 0117000000 0100
        01 01000000 2F000000 FEFFFFFF  0101 011B000000 0100 011D000000 011E000000 011F000000 0101
        01 01000000 8D000000 21000000  0100
        01 01000000 23000000 01 07000000 00 00 00 00 00 00 00 00 00
        0102000000 0101 0126000000 0127000000 0128000000 0100 012A000000
        01 01000000 2B000000 40FFFFFF 01000000 01
        012C000000 012D000000 012E000000 0101 0100 0101000000 0101000000 0101 0100 0101
        0102000000 0137000000 0100 01FFFFFFFF 0101 0103000000
        01 3C000000 FFFFFFFF  013D000000 013E000000  01 01000000 3F000000  01 40000000 00010000
        01 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000
        0108000000  01 02000000 32000000 E8030000  0144000000)");
}

TEST(RecordImage, TheInitTimeRecordWithEveryFieldSet) {
    const InitTimeParams record{
        .MiProcessDisable = true,
        .VirtualBassProcessEnable = false,
        .Mode = JuvMode::JUV_MODE_PX_DE_ONLY,
        .HeadphoneTuning = HeadphoneTuning{.Coefficients = {5}},
        .HeadphoneTuningV2 = HeadphoneTuningV2(),
        .HeadphoneTuningV3 = HeadphoneTuningV3(),
        .DynamicSpeakerOptimizationEnable = true,
    };
    constexpr auto JSON = R"({
        "mi_process_disable": true, "virtual_bass_process_enable": false, "mode": 2,
        "headphone_tuning": {"coefficients": [5]},
        "headphone_tuning_v2": {"virtualizer_parameters": {
            "carrow_coefficients": [], "carrow_coefficients_version": "0.0.0"}},
        "headphone_tuning_v3": {"base64_carrow_coefficients": " ", "carrow_coefficients_version": "1.2.0"},
        "dynamic_speaker_optimization_enable": true})";
    ExpectForms(record, JSON,
                "0101 0100 0102000000  01 01000000 05000000  01 00000000 05000000 302E302E30"
                "01 01000000 05000000 20 312E322E30  0101");
}

TEST(RecordImage, TheLowLatencyRecordWithEveryFieldSet) {
    using namespace QUORM;
    QUORM::RunTimeParams record{
        .SystemGain = 1,
        .Postgain = 2,
        .ChannelGains = ChannelGains{.Gains = {-3}},
        .ChannelMutes = ChannelMutes{.Mutes = {false, true}},
        .FilterConfig = FilterConfig{.Text = "ab"},
        .AudioOptimizerEnable = true,
        .AudioOptimizerGains = AudioOptimizerGains{.Gains = {7}},
        .RegulatorThresholds = RegulatorThresholds(),
        .RegulatorIndependentEnable = false,
        .RegulatorIsolatedBands = RegulatorIsolatedBands(),
        .RegulatorTimbrePreservation = 11,
        .RegulatorDistortionSlope = 12,
        .RegulatorStressAmount = RegulatorStressAmount{.StressAmounts = {13}},
        .RegulatorSpeakerDistortionEnable = true,
        .PeakLevel = 15,
        .MbCompressorEnable = false,
        .MbCompressorTuning = MbCompressorTuning{.MbCompressorTunings = {{{}, 1, 2, 3, 4, 5, 6}}},
        .CompressorChannelDeviation = 18,
        .MbCompressorAgcEnable = true,
        .TargetPowerLevel = 20,
        .MbCompressorSlowGainEnable = false,
        .MbCompressorBgroup0SlowGainMixLevel = 22,
        .SlidingBassEnable = true,
        .SlidingBassBandBoundary = 24,
        .SlidingBassAttackTime = 25,
        .SlidingBassReleaseTime = 26,
        .SlidingBassMaxLevels = SlidingBassLevels{.BassLevels = {27}},
        .SlidingBassMinLevels = SlidingBassLevels{.BassLevels = {28}},
        .SlidingBassGainCurves = SlidingBassGainCurves{.GainCurves = {29}},
        .NoiseGateEnable = false,
        .NoiseGateThreshold = 31,
        .UltrasonicPilotEnable = true,
    };
    record.ChannelGains->Gains.resize(8);
    record.ChannelMutes->Mutes.resize(8);

    constexpr auto JSON = R"({
        "system_gain": 1, "postgain": 2,
        "channel_gains": {"channel_gain_configs": [-3, null, null, null, null, null, null, null]},
        "channel_mutes": {"channel_mute_configs": [false, true, null, null, null, null, null, null]},
        "filter_config": {"filter_configs": "ab"}, "audio_optimizer_enable": true,
        "audio_optimizer_gains": {"audio_optimizer_gains": [7]},
        "regulator_thresholds": {"low_thresholds": [], "high_thresholds": []}, "regulator_independent_enable": false,
        "regulator_isolated_bands": {"isolated_bands": []}, "regulator_timbre_preservation": 11,
        "regulator_distortion_slope": 12, "regulator_stress_amount": {"stress_amounts": [13]},
        "regulator_speaker_distortion_enable": true, "peak_level": 15, "mb_compressor_enable": false,
        "mb_compressor_tuning": {"mb_compressor_tunings": [{"band_boundary": 1, "threshold": 2, "recip_ratio": 3,
            "alpha_attack": 4, "alpha_release": 5, "makeup_gain": 6}]},
        "compressor_channel_deviation": 18, "mb_compressor_agc_enable": true, "target_power_level": 20,
        "mb_compressor_slow_gain_enable": false, "mb_compressor_bgroup0_slow_gain_mix_level": 22,
        "sliding_bass_enable": true, "sliding_bass_band_boundary": 24, "sliding_bass_attack_time": 25,
        "sliding_bass_release_time": 26, "sliding_bass_max_levels": {"bass_levels": [27]},
        "sliding_bass_min_levels": {"bass_levels": [28]}, "sliding_bass_gain_curves": {"gain_curves": [29]},
        "noise_gate_enable": false, "noise_gate_threshold": 31, "ultrasonic_pilot_enable": true})";

    ExpectForms(record, JSON, R"(
        0101000000 0102000000  01 01FDFFFFFF 00 00 00 00 00 00 00  01 0100 0101 00 00 00 00 00 00
        01 02000000 6162  0101  01 01000000 07000000  01 00000000  0100  01 00000000  010B000000 010C000000
        01 01000000 0D000000  0101 010F000000 0100
        01 01000000 01000000 02000000 03000000 04000000 05000000 06000000
        0112000000 0101 0114000000 0100 0116000000 0101 0118000000 0119000000 011A000000
        01 01000000 1B000000  01 01000000 1C000000  01 01000000 1D000000  0100 011F000000 0101)");
}

TEST(RecordImage, TheSmallRecords) {
    ExpectForms(GRESK::RunTimeParams{.ActiveChannels = GRESK::LiveUpmixerActiveChannelCount::INPUT_CHANNEL_STEREO,
                                     .EnableUpmixer = true},
                R"({"active_channels": 2, "enable_upmixer": true})", "0102000000 0101");
    ExpectForms(GRESK::RunTimeParams{.EnableUpmixer = false}, R"({"active_channels": null, "enable_upmixer": false})",
                "00 0100");
    ExpectForms(VolaroProfile::RunTimeParams{.VolaroProfile = VolaroProfile::VolaroProfile::VOLARO_PROFILE_DYNAMIC},
                R"({"volaro_profile": 0})", "0100000000");
    ExpectForms(NALBE::RunTimeParams{.NalbeStatus = NALBE::NalbeStatus::NALBE_STATUS_ENABLED,
                                     .NalbeTuningPreset = NALBE::NalbeTuningPreset{14}},
                R"({"nalbe_status": 1, "nalbe_tuning_preset": 14})", "0101000000 010E000000");
    ExpectForms(QUORM::InitTimeParams{.MaxNumChannels = 8, .MaxNumOperations = 4294967295},
                R"({"max_num_channels": 8, "max_num_operations": 4294967295})", "0108000000 01FFFFFFFF");
    ExpectForms(RealTimeParams{.EyesCoordinates = EyesCoordinates{.Coordinates = {999, -999}}},
                R"({"eyes_coordinates": {"coordinates": [999, -999], "EyesCoordinatesCount": 2}})",
                "01 02000000 E7030000 19FCFFFF");
}

TEST(RecordImage, TextIsCountedInUtf16UnitsAndWrittenAsUtf8) {
    EXPECT_EQ(ToHex(QUORM::FilterConfig{.Text = "\u00E9"}.ToImage()), Hex("01000000 C3A9"));
    EXPECT_EQ(ToHex(QUORM::FilterConfig{.Text = "\U0001F3A7"}.ToImage()), Hex("02000000 F09F8EA7"));
    EXPECT_EQ(ToHex(VirtualizerParameters{.CarrowCoefficientsVersion = ""}.ToImage()), Hex("00000000 00000000"));
}

TEST(RecordImage, OneCountServesBothThresholdLists) {
    const auto image =
        QUORM::RegulatorThresholds{.LowThresholds = std::vector(20, 1), .HighThresholds = std::vector(20, 2)}.ToImage();
    ASSERT_EQ(image.size(), 164U);
    EXPECT_EQ(ToHex(ByteSpan(image).first(8)), Hex("14000000 01000000"));
    EXPECT_EQ(ToHex(ByteSpan(image).subspan(80, 8)), Hex("01000000 02000000"));
}

} // namespace

} // namespace Orvex::SpatialSound
