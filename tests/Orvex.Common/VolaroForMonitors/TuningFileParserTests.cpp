/*
 * Feeds small XML documents to the tuning file parser and compares the records or failure texts
 * that come back. The string helpers nest inside each other, so a test writes only the fragment it
 * is about, while the fixture saves the finished document to a temporary file and parses it from
 * there. One large document covers the kinds of element together and is checked against two
 * expected records built by hand. The other tests take one rule each, such as replacement, sample
 * rates, malformed input or nesting depth, and the last one reads the installed tuning files.
 */
#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"
#include "base/Files.h"
#include "base/Json.h"
#include "host/HostContext.h"
#include "support/FailureOf.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Orvex::Common::VolaroForMonitors {
namespace {

using namespace TuningFile;
using AudioConfiguration::ProfileType;
using Testing::FailureOf;
using testing::StartsWith;

// The root is called "any" because the parser does not depend on the name of the root element. The
// sample rate matters only to content that needs band frequencies, so most callers keep the
// default of 48000.
std::string InEndpoint(std::string_view content, int sampleRate = 48000) {
    return Format(R"(<any><endpoint type="internal_speaker" fs="{}">{}</endpoint></any>)", sampleRate, content);
}

std::string InCp(std::string_view content, int sampleRate = 48000) {
    return InEndpoint(Format(R"(<profile type="movie"><tuning-cp>{}</tuning-cp></profile>)", content), sampleRate);
}

std::string InQuorm(std::string_view content) {
    return InEndpoint(Format(R"(<profile type="movie"><tuning-quorm>{}</tuning-quorm></profile>)", content));
}

std::string InCompressor(std::string_view content) {
    return InQuorm(Format("<mb-compressor-tuning>{}</mb-compressor-tuning>", content));
}

class TuningFileParserTest : public testing::Test {
protected:
    // Each call overwrites the same tuning.xml, so one test can parse many documents in turn. The
    // file lives only as long as the fixture's folder, which is why it need not be written
    // durably.
    Endpoint Parse(std::string_view document) const {
        const auto path = _folder.Path() / "tuning.xml";
        ReplaceFile(path, document, {.Durable = false});
        return TuningFileParser().ParseAsync(path).Endpoint;
    }

    // Returns a copy, because the endpoint it is taken from is gone when the call ends. at()
    // throws if the document yields no movie profile, so a lost profile fails the test rather than
    // passing as an empty one.
    Profile Movie(std::string_view document) const { return Parse(document).Profiles.at(ProfileType::Movie); }

    std::string FailureFor(std::string_view document) const {
        return FailureOf([&] { Parse(document); });
    }

private:
    Testing::TemporaryFolder _folder;
};

// Many values here are chosen to show one reading rule. The rate " +44100 " still selects the
// fs_44100 row, and the other row is all zeros so that a mix-up would show. A switch is on only
// for exactly "1": "true" and " 1" both read as off. The pregain in init-info is no number and
// must not be read, and of the other two the later, nested -2 wins over 1. ch_x has no value and
// adds no channel, and ch_02 takes its value 5,6 although it also names a preset. band_group_1
// holds no numbers but lies beyond the group count of 1.
constexpr auto FULL_DOCUMENT = R"(<?xml version="1.0"?>
<tuning>
  <constant>
    <band_20_freq fs_44100="1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"
                  fs_48000="0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"/>
    <ieq_warm target="7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7"/>
  </constant>
  <endpoint type="headphone" support_headphone="1" fs=" +44100 "><profile type="personalize_user2">
    <tuning-cp>
      <init-info>
        <mi_process_disable value="1"/><virtual_bass_process_enable value="true"/><mode value="2"/>
        <dynamic_speaker_optimization_enable value=" 1"/><pregain value="not seen from outside"/>
      </init-info>
      <output-mode>
        <processing_mode value="15"/><nb_output_channels value="2"/><mix_matrix value="1, 2 ,3"/>
      </output-mode>
      <pregain value="1"/><!-- <postgain value="1"/> --><any-group>text<pregain value="-2"/></any-group>
      <regulator-timbre-preservation value="3"/><dialog-enhancer-enable value="1"/><height-filter-mode value="2"/>
      <output-mode-partial-height-virtualizer-enable value="1"/>
      <process-optimizer-bands>
        <ch_0 value="4"/><ch_x/><ch_02 value="5,6" preset="ieq_warm"/>
      </process-optimizer-bands>
      <audio-optimizer-bands><ch_0 preset="array_20_zero"/></audio-optimizer-bands>
      <regulator-tuning>
        <threshold_high preset="array_20_zero"/><threshold_low preset="array_20_n192"/>
        <isolated_band value="1,2,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"/>
      </regulator-tuning>
      <graphic-equalizer-bands preset="array_20_n192"/><ieq-bands-set preset="ieq_warm"/>
      <virtual-bass-src-freqs value="100,100"/><virtual-bass-mix-freqs value="8,9"/><virtual-bass-subgains value=" "/>
    </tuning-cp>
    <tuning-quorm>
      <init-info><max_num_channels value="-1"/><max_num_operations value="4"/></init-info>
      <postgain value="5"/><mb-compressor-band0-slow-gain-mix-level value="6"/><noise-gate-enable value="0"/>
      <sliding-bass-max-level value=""/><sliding-bass-min-level value="7"/><regulator-stress-amount value="8,9"/>
      <filter_coefficients><coefficient value="first"/><coefficient value=" a&amp;b"/></filter_coefficients>
      <audio-optimizer-bands><ch_0 value="1,2"/><ch_1 value="3"/></audio-optimizer-bands>
      <regulator-tuning>
        <threshold_high><ch_0 value="1"/></threshold_high><threshold_low><ch_0 value="2"/></threshold_low>
        <isolated_band><ch_0 value="3"/></isolated_band>
      </regulator-tuning>
      <mb-compressor-tuning>
        <group_count value="1"/><band_group_0 value="-1,2,3,4,5,6"></band_group_0><band_group_1 value="spare"/>
      </mb-compressor-tuning>
      <sliding-bass-gain-curve><ch_0 value="4"/><ch_1 value="5"/></sliding-bass-gain-curve>
    </tuning-quorm>
  </profile></endpoint>
</tuning>)";

// What the tuning-cp element of the full document must turn into. Optional parts that are engaged
// but empty, such as the subgains read from a blank value, differ from parts that are absent, so
// they have to be spelled out here.
TuningCp FullCp() {
    using namespace FALO;
    // Equals the fs_44100 row of the document. Process optimizer, audio optimizer, equalizers and
    // regulator all take their centre frequencies from this one row.
    const std::vector frequencies{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // Members not named keep their defaults, and a field the parser fills without being listed
    // here makes the comparison fail. The twenty zero gains need the parentheses of
    // std::vector(20, 0), since braces would make a vector of the two numbers 20 and 0.
    RunTimeParams record{
        .OutputMode = OutputMode::JUV_OUTPUT_MODE_PROCESS_7_1_4_SPEAKER,
        .MixMatrix = MixMatrix{.Coefficients = {1, 2, 3}},
        .PreGain = -2,
        .ProcessOptimizerConfig = {{{},
                                    frequencies,
                                    {ChannelConfiguration{.Gains = {4}}, ChannelConfiguration{.Gains = {5, 6}}}}},
        .IeqConfig = IeqConfig(),
        .DeEnable = true,
        .GraphicEqualizerConfig = GraphicEqualizerConfig(),
        .AudioOptimizerConfig = {{{}, frequencies, {ChannelConfiguration{.Gains = std::vector(20, 0)}}}},
        .HeightFilterMode = HeightFilterMode::JUV_HEIGHT_FILTER_UP_FIRING,
        .RegulatorTuning = RegulatorTuning(),
        .RegulatorTambrePreservation = 3,
        .ChannelCount = 2,
        .VirtualBassSrcFreqs = VirtualBassFreqs{.LowFreq = 100, .HighFreq = 100},
        .VirtualBassSubgains = VirtualBassSubgains(),
        .VirtualBassMixFreqs = VirtualBassFreqs{.LowFreq = 8, .HighFreq = 9},
    };
    // The gain 7 comes from the document's own ieq_warm target, which takes the place of the
    // built-in one. Only the first band is isolated: the values 1, 2 and -1 are given for the
    // first three bands, and just the 1 counts as true.
    for (const int frequency : frequencies) {
        record.IeqConfig->Bands.push_back({.CenterFrequency = frequency, .Gain = 7});
        record.GraphicEqualizerConfig->Bands.push_back({.CenterFrequency = frequency, .Gain = -192});
        record.RegulatorTuning->Bands.push_back(
            {.CenterFrequency = frequency, .LowThreshold = -192, .IsIsolated = frequency == 1});
    }
    return {{.MiProcessDisable = true,
             .VirtualBassProcessEnable = false,
             .Mode = JuvMode::JUV_MODE_PX_DE_ONLY,
             .DynamicSpeakerOptimizationEnable = false},
            record};
}

// What the tuning-quorm element must turn into. Unsigned fields wrap, so -1 becomes 4294967295 in
// both the channel limit and the first number of the band group. Channel lists are joined in
// order: ch_0 with 1,2 and ch_1 with 3 give the gains 1, 2, 3. Of the two filter coefficients the
// last one stays, with its leading space kept and its entity decoded.
TuningQuorm FullQuorm() {
    using namespace FALO::QUORM;
    const RunTimeParams record{
        .Postgain = 5,
        .FilterConfig = FilterConfig{.Text = " a&b"},
        .AudioOptimizerGains = AudioOptimizerGains{.Gains = {1, 2, 3}},
        .RegulatorThresholds = RegulatorThresholds{.LowThresholds = {2}, .HighThresholds = {1}},
        .RegulatorIsolatedBands = RegulatorIsolatedBands{.IsolatedBands = {3}},
        .RegulatorStressAmount = RegulatorStressAmount{.StressAmounts = {8, 9}},
        .MbCompressorTuning = MbCompressorTuning{.MbCompressorTunings = {{{}, 4294967295, 2, 3, 4, 5, 6}}},
        .MbCompressorBgroup0SlowGainMixLevel = 6,
        .SlidingBassMaxLevels = SlidingBassLevels(),
        .SlidingBassMinLevels = SlidingBassLevels{.BassLevels = {7}},
        .SlidingBassGainCurves = SlidingBassGainCurves{.GainCurves = {4, 5}},
        .NoiseGateEnable = false,
    };
    return {{.MaxNumChannels = 4294967295, .MaxNumOperations = 4}, record};
}

TEST_F(TuningFileParserTest, ReadsEveryKindOfElement) {
    const auto endpoint = Parse(FULL_DOCUMENT);
    const auto& profile = endpoint.Profiles.at(ProfileType::Custom2);
    // Compared as text first, which shows where they differ.
    EXPECT_EQ(SerializeJson(profile.TuningCp.value().RunTimeParams), SerializeJson(FullCp().RunTimeParams));
    EXPECT_EQ(SerializeJson(profile.TuningQuorm.value().RunTimeParams), SerializeJson(FullQuorm().RunTimeParams));
    // The whole comparison also covers the init-time records, which the text comparisons leave
    // out. The closing true and false are the virtualizer switches: the document turns on the
    // height one and does not mention the surround one.
    EXPECT_TRUE(
        endpoint ==
        (Endpoint{EndpointType::Headphone, true, {{ProfileType::Custom2, {FullCp(), FullQuorm(), true, false}}}}));
}

// The second endpoint replaces the first entirely, so the game profile disappears. Of the two
// movie profiles only the later one's tuning remains, yet the surround switch set inside the
// earlier one is kept. The sports profile is left out of the result, and its pregain is never
// parsed, or its text would fail as a number. The rate of 1 does no harm because no element here
// asks for band frequencies.
TEST_F(TuningFileParserTest, TheLaterOfTwoWinsAndTheVirtualizerSwitchesCarryOver) {
    const auto endpoint = Parse(R"(<any>
        <endpoint type="headphone" support_headphone="1" fs="48000"><profile type="game"/></endpoint>
        <endpoint type="other" support_headphone="true" fs="1">
          <profile type="voice"/>
          <profile type="sports"><tuning-cp><pregain value="never read"/></tuning-cp></profile>
          <profile type="movie"><tuning-cp>
            <output-mode-partial-surround-virtualizer-enable value="1"/>
          </tuning-cp></profile>
          <profile type="movie"><tuning-quorm/></profile>
        </endpoint></any>)");
    const Profile movie{.TuningQuorm = TuningQuorm(), .SurroundVirtualizerEnabled = true};
    EXPECT_TRUE(endpoint == (Endpoint{.Profiles = {{ProfileType::Voice, {}}, {ProfileType::Movie, movie}}}));
}

TEST_F(TuningFileParserTest, BandsFollowTheSampleRate) {
    // The document has no constant element, so both the 44100 frequencies and the ieq_warm gains
    // must come from the parser's built-in tables. Checking the first and last of the twenty bands
    // catches a shifted or truncated table.
    const auto profile = Movie(InCp(R"(<graphic-equalizer-bands preset="ieq_warm"/>)", 44100));
    const auto& bands = profile.TuningCp.value().RunTimeParams.GraphicEqualizerConfig.value().Bands;
    EXPECT_EQ(bands.at(0), (FALO::BandConfiguration{.CenterFrequency = 43, .Gain = 114}));
    EXPECT_EQ(bands.at(19), (FALO::BandConfiguration{.CenterFrequency = 18777, .Gain = -275}));
}

TEST_F(TuningFileParserTest, AFilterIsAbsentOnlyWhenItsTextIsEmpty) {
    // Three cases that are easy to confuse: an empty value gives no filter at all, an element
    // without coefficients gives a filter whose text is one space, and a coefficient without a
    // value gives a filter that exists but throws once it is turned into an image.
    const auto filter = [&](std::string_view content) {
        return Movie(InQuorm(Format("<filter_coefficients>{}</filter_coefficients>", content)))
            .TuningQuorm.value()
            .RunTimeParams.FilterConfig;
    };
    EXPECT_FALSE(filter(R"(<coefficient value=""/>)"));
    EXPECT_EQ(filter("").value().Text, " ");
    EXPECT_THROW(filter("<coefficient/>").value().ToImage(), InvalidOperationException);
}

TEST_F(TuningFileParserTest, MalformedContentFailsWithItsOwnMessage) {
    // These failures carry their whole explanation in the place of the parameter name, so the
    // expected text is built around it.
    const auto missing = [](std::string_view name) { return Format("Value cannot be null. (Parameter '{}')", name); };
    const std::string uneven = "Arrays in <regulator-tuning> are not of the same length";
    // The bare endpoint cases pin the order of the attribute checks: type comes first, then
    // support_headphone, which may be missing but not blank, then fs, which is required. Other
    // cases sit just past a limit: 2147483648 is one more than the largest 32-bit int, and the
    // bass pair 200,100 falls where the full document's 100,100 is still accepted. Enum values
    // must be numbers, so even the name of an enumerator is refused.
    const std::pair<std::string, std::string> cases[]{
        {R"(<endpoint fs="1"/>)", "Cannot parse `null` or empty string into EndpointType"},
        {R"(<endpoint type="x"/>)", missing("Cannot parse `null` or empty string into `int`")},
        {R"(<endpoint type="x" support_headphone=" "/>)", "Cannot parse `null` or empty string into bool"},
        {R"(<constant><band_20_freq fs_44100="1"/></constant>)", "'fs_44100' array is not the correct length of 20"},
        {"<constant><ieq_warm/></constant>", missing("Cannot parse `null` into `int[]`")},
        {InEndpoint(R"(<profile type=""/>)"), "Cannot parse `null` or empty string into ProfileType"},
        {InCp(R"(<pregain value="2147483648"/>)"), "Failed to parse int '2147483648'"},
        {InCp("<height-filter-mode/>"), missing("Cannot parse `null` or empty string into enum `T`")},
        {InCp(R"(<height-filter-mode value="7"/>)"), "Failed to parse '7' into T"},
        {InCp(R"(<virtual-bass-mode value="JUV_VIRTUAL_BASS_MODE_MIN"/>)"),
         "Failed to parse 'JUV_VIRTUAL_BASS_MODE_MIN' into T"},
        {InCp(R"(<virtual-bass-subgains value="1,,2"/>)"), "Failed to parse int array '1,,2'"},
        {InCp(R"(<virtual-bass-subgains value="1,2,"/>)"), "Failed to parse int array '1,2,'"},
        {InCp(R"(<virtual-bass-src-freqs value="200,100"/>)"), "Virtual bass frequencies array is malformed"},
        {InCp(R"(<virtual-bass-mix-freqs value="1"/>)"), "Virtual bass frequencies array is malformed"},
        {InCp(R"(<ieq-bands-set value=""/>)"), "Incorrect length of <ieq-bands-set> array"},
        {InCp(R"(<ieq-bands-set preset="loud"/>)"),
         "No 'value' nor 'preset' attributes in <ieq-bands-set> or preset name is not valid"},
        {InCp(R"(<ieq-bands-set preset="ieq_warm"/>)", 96000),
         "There are no band frequencies for the sample rate 96000"},
        {InCp("<audio-optimizer-bands><ch_1/></audio-optimizer-bands>"),
         "Channels in <audio-optimizer-bands> are not ordered by number"},
        {InCp("<process-optimizer-bands><ch_x><gain/></ch_x></process-optimizer-bands>"),
         "Unexpected element <gain> in process-optimizer-bands"},
        {InCp(R"(<regulator-tuning><threshold_low value="1"/></regulator-tuning>)"), uneven},
        {InCp("<regulator-tuning/>"), "There is no <threshold_low> in <regulator-tuning>"},
        {InQuorm(R"(<regulator-tuning><threshold_low><ch_0 value="1"/></threshold_low></regulator-tuning>)"), uneven},
        {InCompressor(R"(<group_count value="2"/><group_count/>)"),
         "Multiple <group_count> elements in <mb-compressor-tuning>"},
        {InCompressor("<band_group_1/>"), "Band groups in <mb-compressor-tuning> are not ordered by number"},
        {InCompressor(R"(<band_group_0 value="1,2,3,4,5"/>)"),
         "<band_group_0> in <mb-compressor-tuning> is not 6 elements long"},
        {InCompressor("<group/>"), "Element does not start with 'band_group_'"},
        // The first fault counts, although the document also breaks off.
        {R"(<any><endpoint type="x" fs="x">)", "Failed to parse int 'x'"},
    };
    for (const auto& [document, message] : cases) {
        EXPECT_EQ(FailureFor(document), "Exception: Unexpected error parsing tuning file: " + message) << document;
    }
}

TEST_F(TuningFileParserTest, WhatIsNoTuningFileIsRefused) {
    // An empty path is refused as an argument, while "/" exists but is a directory and so counts
    // as a file that was not found.
    EXPECT_EQ(FailureOf([] { TuningFileParser().ParseAsync(""); }),
              "ArgumentNullException: Tuning file path cannot be null or empty. (Parameter 'tuningFilePath')");
    EXPECT_EQ(FailureOf([] { TuningFileParser().ParseAsync("/"); }),
              "FileNotFoundException: The tuning file was not found at path: /");
    EXPECT_EQ(FailureFor("<any/>"), "InvalidDataException: Required 'endpoint' element was not found in the XML file.");

    const std::string syntax = "InvalidDataException: Error parsing tuning file: ";
    // In turn: an empty file, a second root element, an element closed by the wrong tag, and an
    // undeclared entity. Broken XML is reported as InvalidDataException, unlike well-formed XML
    // with bad content, which gives a plain Exception.
    for (const auto& document :
         {std::string(), InEndpoint("") + "<more/>", InCp("<regulator-tuning>"), InCp("&nothing;")}) {
        EXPECT_THAT(FailureFor(document), StartsWith(syntax)) << document;
    }
    // Both an internal subset and a reference to an external file are refused, even though a valid
    // endpoint follows.
    for (const std::string doctype : {R"(<!DOCTYPE any [<!ENTITY a "b">]>)", R"(<!DOCTYPE any SYSTEM "other.dtd">)"}) {
        EXPECT_THAT(FailureFor(doctype + InEndpoint("")), StartsWith(syntax + "a document type declaration"));
    }
}

TEST_F(TuningFileParserTest, DeepNestingNeedsNoStack) {
    std::string opening;
    std::string closing;
    // A parser that called itself for each level would run out of stack at this depth. The
    // innermost pregain must still reach the record, so inner tuning-cp elements count as plain
    // groups.
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<tuning-cp>";
        closing += "</tuning-cp>";
    }
    EXPECT_EQ(Movie(InCp(opening + R"(<pregain value="3"/>)" + closing)).TuningCp.value().RunTimeParams.PreGain, 3);
}

TEST_F(TuningFileParserTest, EveryShippedRecordIsValid) {
    std::size_t profiles = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(Host::DefaultInstallFolder() / "TuningFilesForMonitors")) {
        for (const auto& [type, profile] : TuningFileParser().ParseAsync(file.path()).Endpoint.Profiles) {
            SCOPED_TRACE(Format("{} of {}", type, file.path()));
            // value() throws when a profile lacks that part, so these four lines also require each
            // shipped profile to have both kinds of tuning.
            EXPECT_NO_THROW(profile.TuningCp.value().InitTimeParams.ToImage());
            EXPECT_NO_THROW(profile.TuningCp.value().RunTimeParams.ToImage());
            EXPECT_NO_THROW(profile.TuningQuorm.value().InitTimeParams.ToImage());
            EXPECT_NO_THROW(profile.TuningQuorm.value().RunTimeParams.ToImage());
            ++profiles;
        }
    }
    // The total over all files keeps the test from passing on an empty folder, and has to change
    // whenever shipped profiles are added or removed.
    EXPECT_EQ(profiles, 16U);
}

} // namespace

} // namespace Orvex::Common::VolaroForMonitors
