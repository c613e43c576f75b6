#include "Orvex.Common/QexUtilities/QexParamsConverter.h"

#include "Orvex.Common/AudioConfiguration/MixMatrices.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"
#include "Orvex.Common/QexUtilities/JuvParamsConverters.h"
#include "Orvex.Common/QexUtilities/PropertyText.h"
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvex::Common::QexUtilities {
namespace {

using AudioConfiguration::MixMatrices;
using FALO::RunTimeParams;
using Platform::PackageVersion;

constexpr std::int32_t OUTPUT_CHANNELS_COUNT = 2;
constexpr PackageVersion FIRST_VERSION_WITH_INIT_INFO{3, 3};

/// The type of a field decides the form in which the tuning holds it.
template <class T>
void ReadField(const JsonReader& reader, PackageVersion version, std::optional<T>& field) {
    if constexpr (std::same_as<T, bool>) {
        field = IntBoolConverter::ReadJson(reader);
    } else if constexpr (std::same_as<T, FALO::AudioOptimizerConfig> || std::same_as<T, FALO::ProcessOptimizerConfig>) {
        field = OptimizerConfigConverter(version).ReadJson<T>(reader);
    } else if constexpr (std::same_as<T, FALO::GraphicEqualizerConfig> || std::same_as<T, FALO::IeqConfig>) {
        field = EqBandsConverter::ReadJson<T>(reader);
    } else if constexpr (std::same_as<T, FALO::RegulatorTuning>) {
        field = RegulatorTuningConverter::ReadJson(reader);
    } else {
        ReadJson(reader, field);
    }
}

struct TuningMember {
    std::string_view Name;
    void (*Read)(const JsonReader& reader, PackageVersion version, RunTimeParams& record);
};

template <auto Target>
constexpr TuningMember Member(std::string_view name) {
    return {name, [](const JsonReader& reader, PackageVersion version, RunTimeParams& record) {
                ReadField(reader, version, record.*Target);
            }};
}

constexpr std::array TUNING_MEMBERS{
    Member<&RunTimeParams::AudioOptimizerConfig>("audio-optimizer-bands"),
    Member<&RunTimeParams::AudioOptimizerEnable>("audio-optimizer-enable"),
    Member<&RunTimeParams::BassEnhancerBoost>("bass-enhancer-boost"),
    Member<&RunTimeParams::BassEnhancerCutoffFrequency>("bass-enhancer-cutoff-frequency"),
    Member<&RunTimeParams::BassEnhancerEnable>("bass-enhancer-enable"),
    Member<&RunTimeParams::BassEnhancerWidth>("bass-enhancer-width"),
    Member<&RunTimeParams::BassExtractionCutoffFrequency>("bass-extraction-cutoff-frequency"),
    Member<&RunTimeParams::BassExtractionEnable>("bass-extraction-enable"),
    Member<&RunTimeParams::CalibrationBoost>("calibration-boost"),
    Member<&RunTimeParams::DeAmount>("dialog-enhancer-amount"),
    Member<&RunTimeParams::DeDucking>("dialog-enhancer-ducking"),
    Member<&RunTimeParams::DeEnable>("dialog-enhancer-enable"),
    Member<&RunTimeParams::GraphicEqualizerConfig>("graphic-equalizer-bands"),
    Member<&RunTimeParams::GraphicEqualizerEnable>("graphic-equalizer-enable"),
    Member<&RunTimeParams::HeightFilterMode>("height-filter-mode"),
    Member<&RunTimeParams::IeqAmount>("ieq-amount"),
    Member<&RunTimeParams::IeqConfig>("ieq-bands-set"),
    Member<&RunTimeParams::IeqEnable>("ieq-enable"),
    Member<&RunTimeParams::Mi2DialogEnhancerSteeringEnable>("mi-dialog-enhancer-steering-enable"),
    Member<&RunTimeParams::Mi2IeqSteeringEnable>("mi-ieq-steering-enable"),
    Member<&RunTimeParams::Mi2PxLevelerSteeringEnable>("mi-px-leveler-steering-enable"),
    Member<&RunTimeParams::Mi2SurroundCompressorSteeringEnable>("mi-surround-compressor-steering-enable"),
    Member<&RunTimeParams::ProcessOptimizerConfig>("process-optimizer-bands"),
    Member<&RunTimeParams::ProcessOptimizerEnable>("process-optimizer-enable"),
    Member<&RunTimeParams::RegulatorEnable>("regulator-enable"),
    Member<&RunTimeParams::RegulatorOverdrive>("regulator-overdrive"),
    Member<&RunTimeParams::RegulatorRelaxationAmount>("regulator-relaxation-amount"),
    Member<&RunTimeParams::RegulatorSpeakerDistortionEnable>("regulator-speaker-dist-enable"),
    Member<&RunTimeParams::RegulatorTambrePreservation>("regulator-timbre-preservation"),
    Member<&RunTimeParams::RegulatorTuning>("regulator-tuning"),
    Member<&RunTimeParams::SurroundBoost>("surround-boost"),
    Member<&RunTimeParams::SurroundDecoderEnable>("surround-decoder-enable"),
    Member<&RunTimeParams::SystemGain>("system-gain"),
    Member<&RunTimeParams::VirtualizerFrontSpeakerAngle>("virtualizer-front-speaker-angle"),
    Member<&RunTimeParams::VirtualizerHeightSpeakerAngle>("virtualizer-height-speaker-angle"),
    Member<&RunTimeParams::VirtualizerSurroundSpeakerAngle>("virtualizer-surround-speaker-angle"),
    Member<&RunTimeParams::VolmaxBoost>("volmax-boost"),
    Member<&RunTimeParams::VolumeLevelerAmount>("volume-leveler-amount"),
    Member<&RunTimeParams::VolumeLevelerEnable>("volume-leveler-enable"),
    Member<&RunTimeParams::VolumeLevelerInTarget>("volume-leveler-in-target"),
    Member<&RunTimeParams::VolumeLevelerOutTarget>("volume-leveler-out-target"),
    Member<&RunTimeParams::VolumeModelerCalibration>("volume-modeler-calibration"),
    Member<&RunTimeParams::VolumeModelerEnable>("volume-modeler-enable"),
    // The tuning has no names of its own for the rest.
    Member<&RunTimeParams::OutputMode>("output_mode"),
    Member<&RunTimeParams::MixMatrix>("mix_matrix"),
    Member<&RunTimeParams::PreGain>("pregain"),
    Member<&RunTimeParams::PostGain>("postgain"),
    Member<&RunTimeParams::VirtualizerHeadphoneLateGain>("virtualizer_headphone_late_gain"),
    Member<&RunTimeParams::ChannelCount>("channel_count"),
    Member<&RunTimeParams::StereoCPBypassMode>("stereo_cp_bypass_mode"),
    Member<&RunTimeParams::StereoBypassJuvDll>("stereo_bypass_juv_dll"),
    Member<&RunTimeParams::VolumeLevelerDRCEnable>("volume_leveler_drc_enable"),
    Member<&RunTimeParams::EyesTrackingEnable>("eyes_tracking_enable"),
    Member<&RunTimeParams::SpeakerVirtualizerMode>("speaker_virtualizer_mode"),
    Member<&RunTimeParams::SpeakerVirtualizerStartBin>("speaker_virtualizer_start_bin"),
    Member<&RunTimeParams::VolumeLevelerCompressorEnable>("volume_leveler_compressor_enable"),
    Member<&RunTimeParams::OutputModeV2Deprecated>("output_mode_v2_deprecated"),
    Member<&RunTimeParams::Mi2AdaptiveVirtualizerSteeringEnable>("mi2adaptive_virtualizer_steering_enable"),
    Member<&RunTimeParams::VirtualBassMode>("virtual_bass_mode"),
    Member<&RunTimeParams::VirtualBassSrcFreqs>("virtual_bass_src_freqs"),
    Member<&RunTimeParams::VirtualBassOverallGain>("virtual_bass_overall_gain"),
    Member<&RunTimeParams::VirtualBassSlopeGain>("virtual_bass_slope_gain"),
    Member<&RunTimeParams::VirtualBassSubgains>("virtual_bass_subgains"),
    Member<&RunTimeParams::VirtualBassMixFreqs>("virtual_bass_mix_freqs"),
    Member<&RunTimeParams::SpeakerVirtualizerRenderingConfig>("speaker_virtualizer_rendering_config"),
    Member<&RunTimeParams::DynamicSpeakerOptimizationAmount>("dynamic_speaker_optimization_amount"),
    Member<&RunTimeParams::DynamicSpeakerOptimizationSpeakerInterval>("dynamic_speaker_optimization_speaker_interval"),
    Member<&RunTimeParams::ZDistance>("z_distance"),
};

constexpr auto TUNING_NAMES = [] {
    std::array<std::string_view, TUNING_MEMBERS.size()> names;
    std::ranges::transform(TUNING_MEMBERS, names.begin(), &TuningMember::Name);
    return names;
}();

/// The fields in which the device processing has the last word.
constexpr std::tuple DEVICE_FIELDS{
    &RunTimeParams::AudioOptimizerConfig,
    &RunTimeParams::AudioOptimizerEnable,
    &RunTimeParams::PostGain,
    &RunTimeParams::RegulatorOverdrive,
    &RunTimeParams::RegulatorRelaxationAmount,
    &RunTimeParams::RegulatorSpeakerDistortionEnable,
    &RunTimeParams::RegulatorTambrePreservation,
    &RunTimeParams::RegulatorTuning,
    &RunTimeParams::SystemGain,
};

/// Hands `read` the tuning's "params" and its version.
void ReadTuning(const JsonReader& tuning, FunctionRef<void(const JsonReader&, PackageVersion)> read) {
    const auto text = RequireMember(tuning, "version").Text();
    const auto parts = Split(text, ".");
    if (parts.size() < 3) {
        throw FormatException(Format("'{}' is not a tuning version", text));
    }
    const auto number = PropertyText::ToInteger<std::uint16_t>;
    const PackageVersion version{number(parts[0]), number(parts[1]), number(parts[2])};
    read(RequireMember(tuning, "params"), version);
}

void ReadTuning(std::string_view json, FunctionRef<void(const JsonReader&, PackageVersion)> read) {
    ReadJsonText(json, {}, [&](const JsonReader& tuning) { ReadTuning(tuning, read); });
}

RunTimeParams ReadRunTimeParams(const JsonReader& params, PackageVersion version) {
    RunTimeParams record;
    params.ForEachKnownMember(TUNING_NAMES, [&](std::size_t index, const JsonReader& member) {
        TUNING_MEMBERS[index].Read(member, version, record);
    });
    return record;
}

/// None unless the tuning has coefficients of its own that can be read.
std::optional<FALO::MixMatrix> ReadMixMatrix(const JsonReader& params) {
    const auto outputMode = params.Member("output-mode");
    const auto coefficients = outputMode && outputMode->IsObject() ? outputMode->Member("mix_matrix") : std::nullopt;
    if (!coefficients || !coefficients->IsArray() || coefficients->ItemCount() == 0) {
        return std::nullopt;
    }
    try {
        FALO::MixMatrix matrix;
        ReadJson(*coefficients, matrix.Coefficients);
        return matrix;
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

bool IsOn(const JsonReader& params, std::string_view flag) {
    std::int32_t value = 0;
    ReadJson(RequireMember(params, flag), value);
    return value == 1;
}

void DetermineOutputMode(const JsonReader& params, const IQexRpcGateway& gateway, RunTimeParams& record) {
    using enum FALO::OutputMode;
    const bool hasHeight = IsOn(params, "output-mode-partial-height-virtualizer-enable");
    const bool hasSurround = IsOn(params, "output-mode-partial-surround-virtualizer-enable");
    record.MixMatrix = ReadMixMatrix(params);
    if (!hasSurround) {
        record.OutputMode = JUV_OUTPUT_MODE_PROCESS_2;
    } else if (gateway.IsHeadphonePlugin()) {
        record.OutputMode =
            hasHeight ? JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE_HEIGHT : JUV_OUTPUT_MODE_PROCESS_2_HEADPHONE;
    } else {
        record.OutputMode = hasHeight ? JUV_OUTPUT_MODE_PROCESS_5_1_2_SPEAKER : JUV_OUTPUT_MODE_PROCESS_5_1_SPEAKER;
        if (!record.MixMatrix) {
            record.MixMatrix = hasHeight ? MixMatrices::MATRIX_5_1_2_TO_2_0() : MixMatrices::MATRIX_5_1_TO_2_0();
        }
    }
}

} // namespace

struct QexParamsConverter::ParsedText {
    std::string Text;
    JsonValue Root;
};

JuvParameters QexParamsConverter::ReadQexProcessingParams(std::string_view cpParamsJson,
                                                          std::string_view dpParamsJson) const {
    auto parameters = DeserializeCpParams(cpParamsJson);
    auto& runTime = *parameters.RunTime;
    if (!dpParamsJson.empty()) {
        const auto device = DeserializeDpParams(dpParamsJson);
        ForEachField(DEVICE_FIELDS, [&](auto field) {
            if ((device.*field).has_value()) {
                runTime.*field = device.*field;
            }
        });
    }
    if (_rpcGateway.ActiveProfile() == ProfileType::Dynamic) {
        runTime.Mi2DialogEnhancerSteeringEnable = false;
    }
    runTime.ChannelCount = OUTPUT_CHANNELS_COUNT;

    if (parameters.InitTime) {
        parameters.InitTime->Validate();
    }
    runTime.Validate();
    return parameters;
}

JuvParameters QexParamsConverter::DeserializeCpParams(std::string_view json) const {
    JuvParameters parameters;
    const auto parsed = _parse(json);
    ReadTuning(JsonReader(parsed->Root), [&](const JsonReader& params, PackageVersion version) {
        DetermineOutputMode(params, _rpcGateway, parameters.RunTime.emplace(ReadRunTimeParams(params, version)));
        if (version >= FIRST_VERSION_WITH_INIT_INFO) {
            ReadJson(RequireMember(params, "init-info"), parameters.InitTime);
        }
    });
    return parameters;
}

std::shared_ptr<const QexParamsConverter::ParsedText> QexParamsConverter::_parse(std::string_view json) const {
    {
        const std::lock_guard lock(_parsedMutex);
        if (_lastParsed && _lastParsed->Text == json) {
            return _lastParsed;
        }
    }
    auto parsed = std::make_shared<const ParsedText>(ParsedText{std::string(json), ParseJson(json)});
    const std::lock_guard lock(_parsedMutex);
    _lastParsed = parsed;
    return parsed;
}

RunTimeParams QexParamsConverter::DeserializeDpParams(std::string_view json) {
    RunTimeParams record;
    ReadTuning(json,
               [&](const JsonReader& params, PackageVersion version) { record = ReadRunTimeParams(params, version); });
    return record;
}

} // namespace Orvex::Common::QexUtilities
