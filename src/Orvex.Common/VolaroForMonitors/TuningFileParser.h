#pragma once

#include "Orvex.Common/VolaroForMonitors/TuningFile/Tuning.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common::VolaroForMonitors {

class IFileUtility;
class IXmlReaderFactory;
class XmlReader;

/// Reads a monitor tuning file (docs/monitor-tuning.md). What one file sets of the tables and the two virtualizer
/// switches stays for the next, and nothing is locked: use a new parser for each file.
class TuningFileParser {
public:
    static constexpr std::int32_t DefaultSampleRate = 48000;
    static constexpr std::size_t BandCount = 20;
    static constexpr std::string_view ChannelPrefix = "ch_";
    static constexpr std::string_view BandGroupPrefix = "band_group_";

    TuningFileParser();

    /// Raises `ArgumentNullException` for an empty path, `FileNotFoundException`, `InvalidDataException` for what is
    /// not XML or has no endpoint, and a plain `Exception` for all else. The records are not validated.
    TuningFile::Tuning ParseAsync(const std::filesystem::path& tuningFilePath);

private:
    using Integers = std::vector<std::int32_t>;
    using BandValues = std::array<std::int32_t, BandCount>;

    // TuningFileParser.cpp: the document down to its profiles, and what both sections use.
    std::optional<TuningFile::Endpoint> _readDocument(const std::filesystem::path& path);
    void _readConstant(XmlReader& reader);
    TuningFile::Endpoint _readEndpoint(XmlReader& reader);
    TuningFile::Profile _readProfile(XmlReader& reader);
    Integers _readArrayElement(const XmlReader& reader) const;
    std::vector<FALO::ChannelConfiguration> _readChannelConfiguration(XmlReader& reader) const;

    // TuningFileParserCp.cpp: the spatial renderer's section.
    TuningFile::TuningCp _readTuningCp(XmlReader& reader);
    void _readBlockCp(XmlReader& reader, FALO::RunTimeParams& runTimeParams) const;
    static void _readOutputMode(XmlReader& reader, FALO::RunTimeParams& runTimeParams);
    FALO::ProcessOptimizerConfig _readProcessOptimizerBands(XmlReader& reader) const;
    FALO::AudioOptimizerConfig _readAudioOptimizerBands(XmlReader& reader) const;
    FALO::RegulatorTuning _readRegulatorTuning(XmlReader& reader) const;
    FALO::GraphicEqualizerConfig _readGraphicEqualizerBands(const XmlReader& reader) const;
    FALO::IeqConfig _readIeqBands(const XmlReader& reader) const;
    static FALO::VirtualBassFreqs _readVirtualBassFreqs(const XmlReader& reader);
    static FALO::VirtualBassSubgains _readVirtualBassSubgains(const XmlReader& reader);
    template <class Config>
    Config _readOptimizer(XmlReader& reader, std::string_view name) const;
    std::vector<FALO::BandConfiguration> _readBands(const XmlReader& reader, std::string_view name) const;
    const BandValues& _endpointFrequencies() const;

    // TuningFileParserQuorm.cpp: the low-latency section.
    TuningFile::TuningQuorm _readTuningQuorm(XmlReader& reader) const;
    FALO::QUORM::AudioOptimizerGains _readQuormAudioOptimizerBands(XmlReader& reader) const;
    FALO::QUORM::RegulatorThresholds _readQuormRegulatorTuning(XmlReader& reader,
                                                               FALO::QUORM::RunTimeParams& runTimeParams) const;
    static std::optional<FALO::QUORM::FilterConfig> _readFilterCoefficients(XmlReader& reader);
    static FALO::QUORM::MbCompressorTuning _readMbCompressorTuning(XmlReader& reader);
    FALO::QUORM::SlidingBassGainCurves _readSlidingBassGainCurves(XmlReader& reader) const;
    Integers _readChannelConfigurationConcatenated(XmlReader& reader) const;

    // Never reset: files rely on a profile inheriting them from the one before.
    bool _heightVirtualizerEnabled = false;
    bool _surroundVirtualizerEnabled = false;

    std::shared_ptr<IFileUtility> _fileUtility;
    std::shared_ptr<IXmlReaderFactory> _xmlReaderFactory;
    std::int32_t _endpointSampleRate = DefaultSampleRate;
    std::map<std::int32_t, BandValues> _centerFrequencies;
    std::map<std::string, BandValues, std::less<>> _constant;
};

} // namespace Orvex::Common::VolaroForMonitors
