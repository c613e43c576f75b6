#include "Orvex.Common/AudioConfiguration/FaloConfigurationParameters.h"
#include "Orvex.Common/AudioConfiguration/MarvuParameters.h"
#include "Orvex.Common/AudioConfiguration/TumiConfigurationParameters.h"
#include "base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Orvex::Common::AudioConfiguration {
namespace {

using enum ProfileType;
using Falo = FaloConfigurationParameters;
using Tumi = TumiConfigurationParameters;

template <class Presets>
void ExpectEveryPresetToSerialize() {
    for (const auto type : {Dynamic, Movie, Music, Game, Voice, Custom1}) {
        EXPECT_NO_THROW(Presets::GetBaseRunTimeParams(type).ToImage()) << EnumName(type);
    }
    EXPECT_EQ(Presets::GetBaseRunTimeParams(Custom2), Presets::GetBaseRunTimeParams(Custom1));
    EXPECT_EQ(Presets::GetBaseRunTimeParams(Custom3), Presets::GetBaseRunTimeParams(Custom1));
    EXPECT_THROW(Presets::GetBaseRunTimeParams(ProfileType::Test), KeyNotFoundException);
    EXPECT_THROW(Presets::GetBaseRunTimeParams(None), KeyNotFoundException);
}

TEST(Presets, EveryOneValidatesAndSerializes) {
    ExpectEveryPresetToSerialize<Falo>();
    ExpectEveryPresetToSerialize<Tumi>();
    EXPECT_EQ(Falo::GetBaseInitTimeParams(None).ToImage(), (Bytes{1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Tumi::GetBaseInitTimeParams(Game).ToImage(), (Bytes{1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(Presets, TheSpeakersDynamicPresetInFull) {
    constexpr auto EXPECTED = R"({
        "output_mode": 11, "mix_matrix": {"coefficients":
            [16384, 0, 0, 16384, 11583, 11583, 8192, 8192, 16384, 0, 0, 16384, 16384, 0, 0, 16384]},
        "pregain": 0, "postgain": 0, "system_gain": 0, "calibration_boost": 0, "process_optimizer_enable": false,
        "surround_decoder_enable": true, "virtualizer_front_speaker_angle": 10,
        "virtualizer_surround_speaker_angle": 10, "virtualizer_height_speaker_angle": 10, "surround_boost": 96,
        "mi2ieq_steering_enable": true, "mi2px_leveler_steering_enable": true,
        "mi2dialog_enhancer_steering_enable": false, "mi2surround_compressor_steering_enable": true,
        "volume_leveler_amount": 5, "volume_leveler_in_target": -320, "volume_leveler_out_target": -320,
        "volume_leveler_enable": false, "volume_modeler_calibration": 0, "volume_modeler_enable": false,
        "ieq_enable": true, "ieq_amount": 10, "de_enable": true, "de_amount": 7, "de_ducking": 0, "volmax_boost": 144,
        "graphic_equalizer_enable": false, "audio_optimizer_enable": false, "height_filter_mode": 0,
        "bass_enhancer_enable": false, "bass_enhancer_boost": 0, "bass_enhancer_cutoff_frequency": 200,
        "bass_enhancer_width": 16, "bass_extraction_enable": false, "bass_extraction_cutoff_frequency": 200,
        "regulator_overdrive": 0, "regulator_timbre_preservation": 12, "regulator_relaxation_amount": 96,
        "regulator_speaker_distortion_enable": false, "regulator_enable": true, "channel_count": 2,
        "stereo_cp_bypass_mode": 1, "stereo_bypass_juv_dll": false})";
    EXPECT_EQ(SerializeJson(Tumi::GetBaseRunTimeParams(Dynamic), {.OmitNulls = true}), JsonText(ParseJson(EXPECTED)));
}

TEST(Presets, TheHeadphonesDifferFromTheSpeakersInTheirOwnRowsAlone) {
    constexpr auto DIFFERENCES = R"({
        "output_mode": 9, "mix_matrix": null, "virtualizer_front_speaker_angle": 5,
        "virtualizer_surround_speaker_angle": 5, "virtualizer_height_speaker_angle": 5, "volume_leveler_amount": 4,
        "volume_leveler_enable": true, "de_enable": false, "de_amount": 0, "volmax_boost": 64,
        "graphic_equalizer_config": null, "bass_enhancer_boost": 192})";
    auto expected = Tumi::GetBaseRunTimeParams(Movie);
    ReadJsonText(DIFFERENCES, {}, [&](const JsonReader& reader) { expected.ReadJson(reader); });
    EXPECT_EQ(SerializeJson(Falo::GetBaseRunTimeParams(Movie)), SerializeJson(expected));
}

TEST(Presets, EachProfileGetsItsOwnColumn) {
    std::vector<std::pair<int, int>> amounts;
    for (const auto type : {Dynamic, Movie, Music, Game, Voice, Custom3}) {
        amounts.emplace_back(Falo::GetBaseRunTimeParams(type).IeqAmount.value(),
                             Tumi::GetBaseRunTimeParams(type).DeAmount.value());
    }
    EXPECT_EQ(amounts, (decltype(amounts){{10, 7}, {10, 5}, {8, 7}, {10, 7}, {0, 3}, {0, 9}}));

    const auto custom = Falo::GetBaseRunTimeParams(Custom1);
    EXPECT_EQ(custom.IeqConfig.value().Bands.at(19), (FALO::BandConfiguration{.CenterFrequency = 19688, .Gain = -283}));
    EXPECT_EQ(custom.GraphicEqualizerConfig.value().BandCount(), 20U);
}

TEST(Presets, TheDefaultCoefficientSetReadsAsAHeadphoneTuning) {
    const auto tuning = DeserializeJson<FALO::HeadphoneTuningV3>(MarvuParameters().Serialize());
    EXPECT_EQ(tuning.CoefficientCount(), 42'060U);
    EXPECT_EQ(tuning.CarrowCoefficientsVersion, "1.2.0");
}

} // namespace

} // namespace Orvex::Common::AudioConfiguration
