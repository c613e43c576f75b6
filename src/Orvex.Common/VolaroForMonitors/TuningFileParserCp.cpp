/*
 * Turns a <tuning-cp> section into a run-time record and an init-time record. One loop walks the
 * elements inside the section: it offers each to the table of plain values first, then to a few
 * names with handling of their own, and last to a dispatcher for blocks such as band lists. All
 * readers share one cursor, so a block reader that walks its own children leaves it on the last
 * one it took, and the outer loop goes on from there. Blocks with per-band data also need a row
 * for the endpoint's sample rate in the parser's frequency table before they are read.
 */
#include "Orvex.Common/AudioConfiguration/BandList.h"
#include "Orvex.Common/VolaroForMonitors/ElementTable.h"
#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"

namespace Orvex::Common::VolaroForMonitors {
namespace {

using namespace ValueForms;
using FALO::InitTimeParams;
using FALO::RunTimeParams;

// _readTuningCp tries this table before any other name, so a row named like a block, such as
// "regulator-tuning", would take that element away from its block reader. Field names cannot be
// derived from element names: "mi-virt-steering-enable", for one, fills
// Mi2AdaptiveVirtualizerSteeringEnable.
constexpr ValueElement<RunTimeParams> RUN_TIME_ELEMENTS[]{
    {"pregain", Into<&RunTimeParams::PreGain>},
    {"postgain", Into<&RunTimeParams::PostGain>},
    {"system-gain", Into<&RunTimeParams::SystemGain>},
    {"calibration-boost", Into<&RunTimeParams::CalibrationBoost>},
    {"process-optimizer-enable", Into<&RunTimeParams::ProcessOptimizerEnable>},
    {"surround-decoder-enable", Into<&RunTimeParams::SurroundDecoderEnable>},
    {"virtualizer-front-speaker-angle", Into<&RunTimeParams::VirtualizerFrontSpeakerAngle>},
    {"virtualizer-surround-speaker-angle", Into<&RunTimeParams::VirtualizerSurroundSpeakerAngle>},
    {"virtualizer-height-speaker-angle", Into<&RunTimeParams::VirtualizerHeightSpeakerAngle>},
    {"surround-boost", Into<&RunTimeParams::SurroundBoost>},
    {"mi-ieq-steering-enable", Into<&RunTimeParams::Mi2IeqSteeringEnable>},
    {"mi-px-leveler-steering-enable", Into<&RunTimeParams::Mi2PxLevelerSteeringEnable>},
    {"mi-dialog-enhancer-steering-enable", Into<&RunTimeParams::Mi2DialogEnhancerSteeringEnable>},
    {"mi-surround-compressor-steering-enable", Into<&RunTimeParams::Mi2SurroundCompressorSteeringEnable>},
    {"volume-leveler-amount", Into<&RunTimeParams::VolumeLevelerAmount>},
    {"volume-leveler-in-target", Into<&RunTimeParams::VolumeLevelerInTarget>},
    {"volume-leveler-out-target", Into<&RunTimeParams::VolumeLevelerOutTarget>},
    {"volume-leveler-enable", Into<&RunTimeParams::VolumeLevelerEnable>},
    {"volume-modeler-calibration", Into<&RunTimeParams::VolumeModelerCalibration>},
    {"volume-modeler-enable", Into<&RunTimeParams::VolumeModelerEnable>},
    {"ieq-enable", Into<&RunTimeParams::IeqEnable>},
    {"ieq-amount", Into<&RunTimeParams::IeqAmount>},
    {"dialog-enhancer-enable", Into<&RunTimeParams::DeEnable>},
    {"dialog-enhancer-amount", Into<&RunTimeParams::DeAmount>},
    {"dialog-enhancer-ducking", Into<&RunTimeParams::DeDucking>},
    {"volmax-boost", Into<&RunTimeParams::VolmaxBoost>},
    {"graphic-equalizer-enable", Into<&RunTimeParams::GraphicEqualizerEnable>},
    {"audio-optimizer-enable", Into<&RunTimeParams::AudioOptimizerEnable>},
    {"height-filter-mode", Into<&RunTimeParams::HeightFilterMode>},
    {"bass-enhancer-enable", Into<&RunTimeParams::BassEnhancerEnable>},
    {"bass-enhancer-boost", Into<&RunTimeParams::BassEnhancerBoost>},
    {"bass-enhancer-cutoff-frequency", Into<&RunTimeParams::BassEnhancerCutoffFrequency>},
    {"bass-enhancer-width", Into<&RunTimeParams::BassEnhancerWidth>},
    {"bass-extraction-enable", Into<&RunTimeParams::BassExtractionEnable>},
    {"bass-extraction-cutoff-frequency", Into<&RunTimeParams::BassExtractionCutoffFrequency>},
    {"regulator-overdrive", Into<&RunTimeParams::RegulatorOverdrive>},
    {"regulator-timbre-preservation", Into<&RunTimeParams::RegulatorTambrePreservation>},
    {"regulator-relaxation-amount", Into<&RunTimeParams::RegulatorRelaxationAmount>},
    {"regulator-speaker-dist-enable", Into<&RunTimeParams::RegulatorSpeakerDistortionEnable>},
    {"regulator-enable", Into<&RunTimeParams::RegulatorEnable>},
    {"volume-leveler-drc-enable", Into<&RunTimeParams::VolumeLevelerDRCEnable>},
    {"volume-leveler-compressor-enable", Into<&RunTimeParams::VolumeLevelerCompressorEnable>},
    {"mi-virt-steering-enable", Into<&RunTimeParams::Mi2AdaptiveVirtualizerSteeringEnable>},
    {"virtual-bass-mode", Into<&RunTimeParams::VirtualBassMode>},
    {"virtual-bass-overall-gain", Into<&RunTimeParams::VirtualBassOverallGain>},
    {"virtual-bass-slope-gain", Into<&RunTimeParams::VirtualBassSlopeGain>},
};

// Used for the inside of <init-info> only, so a name as general as "mode" has no meaning elsewhere
// in the section. These names are spelled with underscores, unlike the hyphens of the run-time
// table.
constexpr ValueElement<InitTimeParams> INIT_TIME_ELEMENTS[]{
    {"mi_process_disable", Into<&InitTimeParams::MiProcessDisable>},
    {"virtual_bass_process_enable", Into<&InitTimeParams::VirtualBassProcessEnable>},
    {"mode", Into<&InitTimeParams::Mode>},
    {"dynamic_speaker_optimization_enable", Into<&InitTimeParams::DynamicSpeakerOptimizationEnable>},
};

// These rows fill the same record as RUN_TIME_ELEMENTS, but stay apart from it so that they count
// only inside <output-mode>.
constexpr ValueElement<RunTimeParams> OUTPUT_MODE_ELEMENTS[]{
    {"processing_mode", Into<&RunTimeParams::OutputMode>},
    {"nb_output_channels", Into<&RunTimeParams::ChannelCount>},
    {"mix_matrix", IntoBlock<&RunTimeParams::MixMatrix, &FALO::MixMatrix::Coefficients>},
};

using NamedLists = std::map<std::string_view, std::vector<std::int32_t>>;

// Finds a list that must be present. The result refers into the map, so the map has to outlive it
// and keep that entry.
const std::vector<std::int32_t>& RegulatorList(const NamedLists& lists, std::string_view name) {
    const auto list = lists.find(name);
    if (list == lists.end()) {
        throw KeyNotFoundException(Format("There is no <{}> in <regulator-tuning>", name));
    }
    return list->second;
}

} // namespace

// Not const, because two of the flags it meets are stored in the parser itself and not in the
// returned record.
TuningFile::TuningCp TuningFileParser::_readTuningCp(XmlReader& reader) {
    RequireElement(reader, "tuning-cp");
    TuningFile::TuningCp tuning;
    auto& record = tuning.RunTimeParams;
    // The subtree yields elements at any depth, not just direct children. A block reader consumes
    // what is inside its block; the children of an element that nobody knows come up here in their
    // turn, as if they stood directly in the section.
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        if (ReadValueElement(reader, RUN_TIME_ELEMENTS, record)) {
            continue;
        }
        const auto name = reader.Name();
        if (name == "output-mode-partial-height-virtualizer-enable") {
            // This flag and the next outlive the call. When the element is absent the field keeps
            // the value it had; when the element has no value, ParseBool throws.
            _heightVirtualizerEnabled = ParseBool(reader.GetAttribute("value"));
        } else if (name == "output-mode-partial-surround-virtualizer-enable") {
            _surroundVirtualizerEnabled = ParseBool(reader.GetAttribute("value"));
        } else if (name == "init-info") {
            // The whole record is assigned, so a second <init-info> replaces the first and does
            // not add to it.
            tuning.InitTimeParams = ReadValueRecord(reader, "init-info", INIT_TIME_ELEMENTS);
        } else {
            _readBlockCp(reader, record);
        }
    }
    return tuning;
}

// Chooses the reader for a block by its name. Apart from <output-mode>, which fills the record in
// place, a block is read into a complete value and then assigned, so a repeated block replaces the
// earlier one and a failed read leaves the old value. A name that matches no branch is passed over
// without an error.
void TuningFileParser::_readBlockCp(XmlReader& reader, RunTimeParams& runTimeParams) const {
    const auto name = reader.Name();
    if (name == "output-mode") {
        _readOutputMode(reader, runTimeParams);
    } else if (name == "process-optimizer-bands") {
        runTimeParams.ProcessOptimizerConfig = _readProcessOptimizerBands(reader);
    } else if (name == "audio-optimizer-bands") {
        runTimeParams.AudioOptimizerConfig = _readAudioOptimizerBands(reader);
    } else if (name == "regulator-tuning") {
        runTimeParams.RegulatorTuning = _readRegulatorTuning(reader);
    } else if (name == "graphic-equalizer-bands") {
        runTimeParams.GraphicEqualizerConfig = _readGraphicEqualizerBands(reader);
    } else if (name == "ieq-bands-set") {
        runTimeParams.IeqConfig = _readIeqBands(reader);
    } else if (name == "virtual-bass-src-freqs") {
        // Both frequency ranges have the same form, so one reader serves the two elements; only
        // the field that takes the result differs.
        runTimeParams.VirtualBassSrcFreqs = _readVirtualBassFreqs(reader);
    } else if (name == "virtual-bass-mix-freqs") {
        runTimeParams.VirtualBassMixFreqs = _readVirtualBassFreqs(reader);
    } else if (name == "virtual-bass-subgains") {
        runTimeParams.VirtualBassSubgains = _readVirtualBassSubgains(reader);
    }
}

void TuningFileParser::_readOutputMode(XmlReader& reader, RunTimeParams& runTimeParams) {
    RequireElement(reader, "output-mode");
    ReadValueElements(reader, OUTPUT_MODE_ELEMENTS, runTimeParams);
}

// Shared by the two optimizer blocks, which differ in element name and result type. Config needs
// ChannelConfigs and CenterFrequencies, both assignable from an iterator range.
template <class Config>
Config TuningFileParser::_readOptimizer(XmlReader& reader, std::string_view name) const {
    RequireElement(reader, name);
    // The name is checked before this call because reading the channels may move the cursor off
    // the block's own element.
    auto channels = _readChannelConfiguration(reader);
    // Only a reference to the parser's row; the config gets its own copy below, so it does not
    // depend on the parser afterwards.
    const auto& frequencies = _endpointFrequencies();
    Config config;
    // The channels are moved out one by one, which spares copying their gains. The local container
    // is not used again.
    config.ChannelConfigs.assign(std::move_iterator(channels.begin()), std::move_iterator(channels.end()));
    config.CenterFrequencies.assign(frequencies.begin(), frequencies.end());
    return config;
}

FALO::ProcessOptimizerConfig TuningFileParser::_readProcessOptimizerBands(XmlReader& reader) const {
    return _readOptimizer<FALO::ProcessOptimizerConfig>(reader, "process-optimizer-bands");
}

FALO::AudioOptimizerConfig TuningFileParser::_readAudioOptimizerBands(XmlReader& reader) const {
    return _readOptimizer<FALO::AudioOptimizerConfig>(reader, "audio-optimizer-bands");
}

// Gathers three parallel lists by name first and joins them by index afterwards, so they may come
// in any order in the file.
FALO::RegulatorTuning TuningFileParser::_readRegulatorTuning(XmlReader& reader) const {
    RequireElement(reader, "regulator-tuning");
    // The keys are views of the reader's texts, which stay valid because the reader outlives this
    // map.
    NamedLists lists;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        const auto name = reader.Name();
        if (name == "threshold_high" || name == "threshold_low" || name == "isolated_band") {
            // A list that occurs twice keeps its last values.
            lists[name] = _readArrayElement(reader);
        }
    }
    // This proves that the lists found are long enough for the indexing below. A list that is
    // absent does not show up here; RegulatorList reports it. With two lists of the right length
    // and no <isolated_band>, this check passes and the lookup throws.
    if (std::ranges::any_of(lists, [](const auto& list) { return list.second.size() != BandCount; })) {
        throw InvalidDataException("Arrays in <regulator-tuning> are not of the same length");
    }

    const auto& frequencies = _endpointFrequencies();
    const auto& low = RegulatorList(lists, "threshold_low");
    const auto& high = RegulatorList(lists, "threshold_high");
    const auto& isolated = RegulatorList(lists, "isolated_band");
    FALO::RegulatorTuning tuning;
    tuning.Bands.reserve(BandCount);
    for (std::size_t band = 0; band < BandCount; ++band) {
        // Entry n of each list describes band n. Only the number 1 marks a band as isolated; 0, 2
        // or -1 all give false.
        tuning.Bands.push_back({
            .CenterFrequency = frequencies[band],
            .LowThreshold = low[band],
            .HighThreshold = high[band],
            .IsIsolated = isolated[band] == 1,
        });
    }
    return tuning;
}

// Reads a block whose gains stand in one element. The reader is const here, so the cursor stays on
// that element.
std::vector<FALO::BandConfiguration> TuningFileParser::_readBands(const XmlReader& reader,
                                                                  std::string_view name) const {
    RequireElement(reader, name);
    const auto gains = _readArrayElement(reader);
    // Gains are matched to frequencies by position, so a shorter or longer list could not be
    // paired band for band.
    if (gains.size() != BandCount) {
        throw InvalidDataException(Format("Incorrect length of <{}> array", name));
    }
    return AudioConfiguration::MakeBandList(_endpointFrequencies(), gains);
}

FALO::GraphicEqualizerConfig TuningFileParser::_readGraphicEqualizerBands(const XmlReader& reader) const {
    return {.Bands = _readBands(reader, "graphic-equalizer-bands")};
}

FALO::IeqConfig TuningFileParser::_readIeqBands(const XmlReader& reader) const {
    return {.Bands = _readBands(reader, "ieq-bands-set")};
}

// Checks only that there is an element, not its name, since it is called for both the source and
// the mix range.
FALO::VirtualBassFreqs TuningFileParser::_readVirtualBassFreqs(const XmlReader& reader) {
    RequireAnyElement(reader, "XML reader must be at an Element");
    const auto values = ParseIntArray(reader.GetAttribute("value"));
    // The order matters as well as the count: "40,160" gives LowFreq 40 and HighFreq 160, "160,40"
    // is refused, and "40,40" is accepted. A blank value parses to an empty list and so fails on
    // the count, while an absent one already throws in ParseIntArray.
    if (values.size() != 2 || values[0] > values[1]) {
        throw InvalidDataException("Virtual bass frequencies array is malformed");
    }
    return {.LowFreq = static_cast<std::uint32_t>(values[0]), .HighFreq = static_cast<std::uint32_t>(values[1])};
}

// The number of subgains is not fixed here: a blank value gives an empty list, but the attribute
// itself must be present.
FALO::VirtualBassSubgains TuningFileParser::_readVirtualBassSubgains(const XmlReader& reader) {
    RequireElement(reader, "virtual-bass-subgains");
    return {.SubGains = ParseIntArray(reader.GetAttribute("value"))};
}

// Looks the row up at the time of use, so a section without per-band blocks can be read even when
// the rate has no row. The reference points into the parser's map and is valid as long as that
// entry is.
const TuningFileParser::BandValues& TuningFileParser::_endpointFrequencies() const {
    // The rate must match a key exactly; no neighbouring rate is taken in its place.
    const auto row = _centerFrequencies.find(_endpointSampleRate);
    if (row == _centerFrequencies.end()) {
        throw KeyNotFoundException(Format("There are no band frequencies for the sample rate {}", _endpointSampleRate));
    }
    return row->second;
}

} // namespace Orvex::Common::VolaroForMonitors
