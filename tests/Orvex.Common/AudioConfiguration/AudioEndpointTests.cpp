/*
 * Checks what an endpoint derives from its identity alone, such as model id, friendly name,
 * equality and HDMI detection, and then how it reads its spatial sound configuration. The first
 * kind needs no running system and builds endpoints directly or calls static parsers. The second
 * kind boots a simulated machine first, because the configuration comes from a factory and
 * failures go to the log.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"
#include "support/EndpointFixture.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using enum EndpointFormFactor;
using AudioEndpointTest = Testing::EndpointFixture;

// Both services are null, so such an endpoint is good only for questions that its identity can
// answer.
AudioEndpoint Described(AudioEndpointIdentity identity) {
    return {std::move(identity), nullptr, nullptr};
}

// A Bluetooth vendor has eight digits of which the last four count, so 0002045E becomes 045E.
// Where an id holds both forms, as in the third row, the four-digit one wins, and it may be joined
// by '#'. Numbers shorter than four digits give the all-zero model, not an error.
TEST(EndpointModelIdTest, IsFoundInUsbAndBluetoothIds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(USB\VID_045e&PID_0a4a&MI_00\7&1A2B)", "VID_045E&PID_0A4A"},
        {R"(BTHENUM\{0000110B-0000-1000-8000-00805F9B34FB}_VID&0002045E_PID&0A4A\8&1A2B)", "VID_045E&PID_0A4A"},
        {R"(BTH_VID&00021111_PID&2222\vid_FFFF#pid_4444)", "VID_FFFF&PID_4444"},
        {R"(HDAUDIO\FUNC_01&VEN_10EC&DEV_0295)", "VID_0000&PID_0000"},
        {R"(USB\VID_45E&PID_A4A)", "VID_0000&PID_0000"},
        {"", "VID_0000&PID_0000"},
    };
    for (const auto& [hardwareId, expected] : cases) {
        EXPECT_EQ(AudioEndpoint::ExtractModelId(hardwareId).ToString(), expected) << hardwareId;
    }
}

// Stricter than the extraction from hardware ids: '#' is refused as a separator, and no match
// gives an empty result instead of zeros.
TEST(EndpointModelIdTest, ParsesItsTextFormAnywhereInAText) {
    EXPECT_EQ(EndpointModelId::TryParse("OemHeadset_vid_3285&pid_0a96"), (EndpointModelId{0x3285, 0x0A96}));
    EXPECT_FALSE(EndpointModelId::TryParse("VID_45E&PID_A4A"));
    EXPECT_FALSE(EndpointModelId::TryParse("VID_3285#PID_0A96"));
}

TEST_F(AudioEndpointTest, TheFriendlyNameIsWhatTheOutermostParenthesesHold) {
    // The result runs from the first opening to the last closing parenthesis and includes both. A
    // match does not cross a line break, which is why the name with a newline gives "(D)". Without
    // a proper pair, as in ") (", the whole name is returned.
    const std::pair<std::string, std::string_view> cases[] = {
        {"A (B) C (D) E", "(B) C (D)"}, {"Plain", "Plain"}, {") (", ") ("}, {"A (B\nC) (D)", "(D)"}, {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Described({.Name = name}).FriendlyName(), expected);
    }
}

TEST_F(AudioEndpointTest, IsEqualByNameAndId) {
    // The form factor differs without effect, and the id is compared with regard to letter case.
    const auto endpoint = Described({.Name = "A", .Id = "a", .FormFactor = Speakers});
    EXPECT_TRUE(endpoint.Equals(Described({.Name = "A", .Id = "a", .FormFactor = Headset})));
    EXPECT_FALSE(endpoint.Equals(Described({.Name = "A", .Id = "A"})));
    EXPECT_FALSE(endpoint.Equals(Described({.Name = "B", .Id = "a"})));
}

TEST_F(AudioEndpointTest, KnowsHdmiOutputsByTheirVendor) {
    // For known vendors the bus and vendor decide, and the form factor Speakers does not matter.
    // An unlisted vendor stays out even when it claims to be a display device, and so does
    // VEN_1002 on the PCI bus. The AUCD row is accepted with the display form factor.
    const std::tuple<std::string, EndpointFormFactor, bool> cases[] = {
        {R"(HDAUDIO\FUNC_01&VEN_10DE&DEV_00A4)", Speakers, true},
        {R"(INTELAUDIO\FUNC_01&VEN_8086&DEV_2812)", Speakers, true},
        {R"(HDAUDIO\FUNC_01&VEN_10EC&DEV_0295)", DigitalAudioDisplayDevice, false},
        {R"(PCI\AUDIO&VEN_1002)", DigitalAudioDisplayDevice, false},
        {R"(AUCD\VEN_QCOM&DEV_0629)", DigitalAudioDisplayDevice, true},
        {R"(HDAUDIO\VEN_QCOM&DEV_0629)", Speakers, false},
        {"", DigitalAudioDisplayDevice, false},
    };
    for (const auto& [hardwareId, formFactor, expected] : cases) {
        EXPECT_EQ(Described({.HardwareId = hardwareId, .FormFactor = formFactor}).IsPcHdmiEndpoint(), expected)
            << hardwareId;
    }
}

TEST_F(AudioEndpointTest, ThePlaceholderNeedsNoServiceAndSupportsOnlyTheDecoder) {
    const auto stub = AudioEndpoint::GetStubEndpoint();
    EXPECT_EQ(stub->ToString(), "StubEndpoint");
    EXPECT_EQ(stub->SpatialConfiguration(), nullptr);
    EXPECT_FALSE(stub->SupportsExternalSpeakerEndpoint());
    // Walks the codecs by number, so that each of the values 0 to 5 is tested, with 4 as the
    // single one supported.
    for (int codec = 0; codec <= 5; ++codec) {
        EXPECT_EQ(stub->IsSpatialAudioFormatSupported(OrvexCodec{codec}), codec == 4) << codec;
    }
}

TEST_F(AudioEndpointTest, ReadsItsFormatAnewEachTime) {
    BootEndpoints(R"({"endpoints": [{"id": "a", "format": "sonic"}]})");
    const auto endpoint = Get("a");
    EXPECT_TRUE(endpoint->IsNeutralCodecSet());
    EXPECT_FALSE(endpoint->IsConfigured(OrvexCodec::OrvexVolaroForHeadphones));

    // The format is changed behind the same endpoint object, so a codec remembered from the checks
    // above would show up as a wrong answer below.
    endpoint->SpatialConfiguration()->SetDefaultSpatialAudioFormatAsync("{A0D10001-5E7A-4C1B-9F30-6F7276657801}");
    EXPECT_FALSE(endpoint->IsNeutralCodecSet());
    EXPECT_TRUE(endpoint->IsConfigured(OrvexCodec::OrvexVolaroForHeadphones));
}

TEST_F(AudioEndpointTest, KeepsOnlyAConfigurationThatSupportsSpatialSound) {
    BootEndpoints(R"({"endpoints": [{"id": "with"}, {"id": "without", "spatial": false}]})");
    EXPECT_EQ(Get("with")->SpatialConfiguration(), Get("with")->SpatialConfiguration());
    // Both results stay alive until the comparison is done, so different pointers really mean two
    // fetches. A configuration without support is thus asked for again at each call.
    EXPECT_NE(Get("without")->SpatialConfiguration(), Get("without")->SpatialConfiguration());
    EXPECT_FALSE(Get("without")->IsSpatialAudioSupported());
}

TEST_F(AudioEndpointTest, ReadsAsOffWhenItsConfigurationCannotBeFetched) {
    // Stands for a device that vanishes between its listing and the fetch of its configuration.
    struct FailingFactory : AudioEndpoint::ConfigurationFactory {
        std::shared_ptr<Windows::Media::Audio::ISpatialAudioDeviceConfiguration>
        GetForDeviceId(std::string_view /*deviceId*/) override {
            throw Exception("gone");
        }
    };
    Boot();
    const AudioEndpoint endpoint({.Name = "A", .Id = "a"}, std::make_shared<FailingFactory>(), nullptr);
    // The exception stays inside the endpoint: callers see Off, and the log names the device by
    // its name, not its id.
    EXPECT_EQ(endpoint.ActiveSpatialAudioCodec(), OrvexCodec::Off);
    EXPECT_EQ(Logged("Failed to retrieve spatial audio configuration for device A"), 1);
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
