#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"

#include "Orvex.Common/AudioConfiguration/JuvCommonConfigurationParameters.h"
#include "Orvex.Common/VolaroForMonitors/ElementTable.h"
#include "Orvex.Common/VolaroForMonitors/FileUtility.h"
#include "Orvex.Common/VolaroForMonitors/XmlReaderFactory.h"
#include "base/Text.h"

namespace Orvex::Common::VolaroForMonitors {
namespace {

using namespace TuningFile;
using namespace ValueForms;
using AudioConfiguration::ProfileType;
using Curves = AudioConfiguration::JuvCommonConfigurationParameters;
using Bands = std::array<std::int32_t, TuningFileParser::BandCount>;

constexpr Bands FREQUENCIES_AT_44100{43,   129,  215,  301,  431,  603,  775,  947,   1206,  1550,
                                     2067, 2756, 3618, 4651, 5685, 7063, 8958, 11025, 13781, 18777};

constexpr std::pair<std::string_view, EndpointType> ENDPOINT_TYPES[]{
    {"internal_speaker", EndpointType::InternalSpeaker},
    {"headphone", EndpointType::Headphone},
};

constexpr std::pair<std::string_view, ProfileType> PROFILE_TYPES[]{
    {"movie", ProfileType::Movie},
    {"music", ProfileType::Music},
    {"game", ProfileType::Game},
    {"voice", ProfileType::Voice},
    {"dynamic", ProfileType::Dynamic},
    {"personalize_user1", ProfileType::Custom1},
    {"personalize_user2", ProfileType::Custom2},
    {"personalize_user3", ProfileType::Custom3},
};

constexpr Bands AllBandsAt(std::int32_t value) {
    Bands bands{};
    bands.fill(value);
    return bands;
}

template <class Type>
Type ParseType(Attribute text, std::string_view typeName, const auto& names, Type otherwise) {
    if (!text || text->empty()) {
        throw ArgumentException(Format("Cannot parse `null` or empty string into {}", typeName));
    }
    const auto named = std::ranges::find(names, *text, &std::pair<std::string_view, Type>::first);
    return named != std::end(names) ? named->second : otherwise;
}

EndpointType ParseEndpointType(Attribute text) {
    return ParseType(text, "EndpointType", ENDPOINT_TYPES, EndpointType::Unknown);
}

ProfileType ParseProfileType(Attribute text) {
    return ParseType(text, "ProfileType", PROFILE_TYPES, ProfileType::None);
}

Bands ParseConstantArray(std::string_view name, Attribute text) {
    const auto values = ParseIntArray(text);
    Bands bands{};
    if (values.size() != bands.size()) {
        throw InvalidDataException(Format("'{}' array is not the correct length of {}", name, bands.size()));
    }
    std::ranges::copy(values, bands.begin());
    return bands;
}

} // namespace

TuningFileParser::TuningFileParser()
    : _fileUtility(std::make_shared<FileUtility>()),
      _xmlReaderFactory(std::make_shared<XmlReaderFactory>()),
      _centerFrequencies{{44100, FREQUENCIES_AT_44100}, {48000, AudioConfiguration::Equalizer::Juv20Bands}},
      _constant{
          {"ieq_detailed", Curves::DETAILED_GAINS}, {"ieq_balanced", Curves::BALANCED_GAINS},
          {"ieq_warm", Curves::WARM_GAINS},         {"array_20_n192", AllBandsAt(-192)},
          {"array_20_zero", AllBandsAt(0)},
      } {}

Tuning TuningFileParser::ParseAsync(const std::filesystem::path& tuningFilePath) {
    if (tuningFilePath.empty()) {
        throw ArgumentNullException("Tuning file path cannot be null or empty. (Parameter 'tuningFilePath')");
    }
    if (!_fileUtility->Exists(tuningFilePath)) {
        throw FileNotFoundException(Format("The tuning file was not found at path: {}", tuningFilePath));
    }
    auto endpoint = _readDocument(tuningFilePath);
    if (!endpoint) {
        throw InvalidDataException("Required 'endpoint' element was not found in the XML file.");
    }
    return {std::move(*endpoint)};
}

std::optional<Endpoint> TuningFileParser::_readDocument(const std::filesystem::path& path) {
    try {
        std::optional<Endpoint> endpoint;
        for (auto reader = _xmlReaderFactory->Create(path); reader.Read();) {
            if (reader.Name() == "constant") {
                _readConstant(reader);
            } else if (reader.Name() == "endpoint") {
                endpoint = _readEndpoint(reader);
            }
        }
        return endpoint;
    } catch (const XmlException& failure) {
        throw InvalidDataException(Format("Error parsing tuning file: {}", failure.what()), std::current_exception());
    } catch (const std::exception& failure) {
        throw Exception(Format("Unexpected error parsing tuning file: {}", failure.what()), std::current_exception());
    }
}

void TuningFileParser::_readConstant(XmlReader& reader) {
    RequireElement(reader, "constant");
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        const auto name = reader.Name();
        if (name == "band_20_freq") {
            _centerFrequencies[44100] = ParseConstantArray("fs_44100", reader.GetAttribute("fs_44100"));
            _centerFrequencies[48000] = ParseConstantArray("fs_48000", reader.GetAttribute("fs_48000"));
        } else if (name == "ieq_detailed" || name == "ieq_balanced" || name == "ieq_warm") {
            _constant[std::string(name)] = ParseConstantArray(name, reader.GetAttribute("target"));
        }
    }
}

Endpoint TuningFileParser::_readEndpoint(XmlReader& reader) {
    RequireElement(reader, "endpoint");
    Endpoint endpoint{.Type = ParseEndpointType(reader.GetAttribute("type"))};
    if (const auto supportsHeadphones = reader.GetAttribute("support_headphone")) {
        endpoint.SupportsHeadphones = ParseBool(supportsHeadphones);
    }
    _endpointSampleRate = ParseInt(reader.GetAttribute("fs"));

    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        if (reader.Name() != "profile") {
            continue;
        }
        if (const auto type = ParseProfileType(reader.GetAttribute("type")); type != ProfileType::None) {
            endpoint.Profiles.insert_or_assign(type, _readProfile(reader));
        }
    }
    return endpoint;
}

Profile TuningFileParser::_readProfile(XmlReader& reader) {
    RequireElement(reader, "profile");
    Profile profile;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        if (reader.Name() == "tuning-cp") {
            profile.TuningCp = _readTuningCp(reader);
        } else if (reader.Name() == "tuning-quorm") {
            profile.TuningQuorm = _readTuningQuorm(reader);
        }
    }
    profile.HeightVirtualizerEnabled = _heightVirtualizerEnabled;
    profile.SurroundVirtualizerEnabled = _surroundVirtualizerEnabled;
    return profile;
}

TuningFileParser::Integers TuningFileParser::_readArrayElement(const XmlReader& reader) const {
    RequireAnyElement(reader);
    if (const auto value = reader.GetAttribute("value")) {
        return ParseIntArray(value);
    }
    const auto preset = _constant.find(reader.GetAttribute("preset").value_or(""));
    if (preset == _constant.end()) {
        throw InvalidDataException(
            Format("No 'value' nor 'preset' attributes in <{}> or preset name is not valid", reader.Name()));
    }
    return {preset->second.begin(), preset->second.end()};
}

std::vector<FALO::ChannelConfiguration> TuningFileParser::_readChannelConfiguration(XmlReader& reader) const {
    RequireAnyElement(reader);
    const auto parentName = reader.Name();
    std::vector<FALO::ChannelConfiguration> channels;
    std::int32_t count = 0;
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        const auto name = reader.Name();
        if (name.starts_with(ChannelPrefix)) {
            // A channel without a number is left out, but takes one.
            if (const auto number = ParseInteger<std::int32_t>(name.substr(ChannelPrefix.size()))) {
                if (*number != count) {
                    throw InvalidDataException(Format("Channels in <{}> are not ordered by number", parentName));
                }
                channels.push_back({.Gains = _readArrayElement(reader)});
            }
            ++count;
        } else if (name != parentName) {
            throw InvalidDataException(Format("Unexpected element <{}> in {}", name, parentName));
        }
    }
    return channels;
}

} // namespace Orvex::Common::VolaroForMonitors
