#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexGatewayFactory.h"
#include "base/Format.h"
#include "platform/Qex.h"
#include "support/EndpointFixture.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace QexUtilities;

class SupportRulesTest : public Testing::EndpointFixture {
protected:
    /// Connects to the driver, where the machine has one.
    void BootWithDriver(std::string_view machineJson, std::string_view package = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        BootEndpoints(machineJson, package);
        const auto exceptions = DependencyManager::RegisterAndResolve<IQexExceptionHelper, QexExceptionHelper>();
        const auto gateway = QexGatewayFactory(exceptions, _systemInfo, Platform::Current().Qex->Create(), _manager)
                                 .CreateGateway(false);
        UseGateway(gateway);
        if (const auto connection = std::dynamic_pointer_cast<IQexRpcGateway>(gateway)) {
            ASSERT_TRUE(connection->Start());
        }
    }

    /// H for the headphone renderer, T for home theater, S for built-in speakers.
    static std::string CodecsOf(const Endpoint& endpoint) {
        std::string codecs;
        codecs += endpoint->IsSpatialAudioFormatSupported(OrvexCodec::OrvexVolaroForHeadphones) ? "H" : "";
        codecs += endpoint->IsSpatialAudioFormatSupported(OrvexCodec::OrvexVolaroForHomeTheater) ? "T" : "";
        codecs += endpoint->IsSpatialAudioFormatSupported(OrvexCodec::OrvexVolaroForBuiltInSpeakers) ? "S" : "";
        return codecs;
    }
};

struct PcCase {
    std::string_view Name;
    std::string_view Driver;
    std::string_view Expected;
    bool IsJackProcessed = false;
    std::string_view Manufacturer = "Example";
    std::string_view Package = Host::DEFAULT_PACKAGE_FAMILY_NAME;
};

class PcSupportRulesTest : public SupportRulesTest, public testing::WithParamInterface<PcCase> {};

// The monitor's tuning is for speakers and headphones.
TEST_P(PcSupportRulesTest, ApplyInTheirOrder) {
    const auto& pc = GetParam();
    BootWithDriver(fmt::format(R"({{"system": {{"manufacturer": "{}"}}, "qex": {}, "endpoints": [
        {{"id": "speakers", "qex": true}},
        {{"id": "jack", "formFactor": "Headphones", "qex": {}}},
        {{"id": "usb", "hardwareId": "USB\\VID_1234&PID_0001\\1"}},
        {{"id": "wire", "hardwareId": "SoundWire\\DynamicEnumeration&AggregatedSpeaker\\1"}},
        {{"id": "hdmi", "formFactor": "LineLevel", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10DE&DEV_00A4"}},
        {{"id": "monitor", "formFactor": "LineLevel"}}],
        "displays": [{{"id": "d", "endpoint": "monitor", "adapter": "\\\\?\\PCI#VEN_8086#1",
                       "hardwareIds": ["MONITOR\\AUR2701"]}}]}})",
                               pc.Manufacturer, pc.Driver, pc.IsJackProcessed),
                   pc.Package);
    std::string answers;
    for (const auto& endpoint : _manager->GetAudioEndpointsAsync()) {
        answers += Format("{}{}={}", answers.empty() ? "" : " ", endpoint->Id(), CodecsOf(endpoint));
    }
    EXPECT_EQ(answers, pc.Expected);
}

constexpr std::string_view DRIVER = R"({"properties": {"operator": "QB"}})";

constexpr PcCase PC_CASES[] = {
    {"NoDriver", "null", "speakers=H jack=H usb=H wire= hdmi=HT monitor=HS"},
    {"Driver", DRIVER, "speakers=HS jack=H usb=H wire= hdmi=HT monitor=HS"},
    {"DriverOfAnotherOperator", R"({"properties": {"operator": "XY"}})",
     "speakers=H jack=H usb=H wire= hdmi=HT monitor=HS"},
    {"MonitorTuningOnlyInThisEdition", DRIVER, "speakers=HS jack=H usb=H wire= hdmi=HT monitor=H", false, "Example",
     "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha"},
    {"DualEndpoint", DRIVER, "speakers=S jack=H usb=H wire=S hdmi=HT monitor=HS", true},
    {"RedirectedBeforeAllElse", R"({"properties": {"as_combined_device": "true"}})",
     "speakers=HS jack=H usb=H wire=HS hdmi=HT monitor=HS", true},
    {"MultiStreamBeforeMonitorTuning", R"({"properties": {"as_separated_device": "true"}})",
     "speakers= jack=H usb=H wire= hdmi=HT monitor=S"},
    {"PlatformMakerWithNewDriver", R"({"version": "3.30500.0.0", "properties": {"operator": "QB"}})",
     "speakers=S jack=H usb=H wire= hdmi=HT monitor=HS", false, "Microsoft Corporation"},
    {"PlatformMakerWithOldDriver", R"({"version": "3.30499.0.0", "properties": {"operator": "QB"}})",
     "speakers=HS jack=H usb=H wire= hdmi=HT monitor=HS", false, "Microsoft Corporation"},
};

INSTANTIATE_TEST_SUITE_P(Machines, PcSupportRulesTest, testing::ValuesIn(PC_CASES),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(SupportRulesTest, TheConsoleAnswersByTheKindOfOutput) {
    BootWithDriver(Testing::ExampleMachine("console"));
    EXPECT_EQ(CodecsOf(Get("tv")), "HT");
    EXPECT_EQ(CodecsOf(Get("headset")), "H");
    EXPECT_EQ(CodecsOf(Get("5800ee11-02a6-4573-a404-fbedc40fd4eb")), "H");
}

TEST_F(SupportRulesTest, OneMakersArmMachinesHaveNoHomeTheater) {
    BootWithDriver(R"({"system": {"manufacturer": "MARLO Inc."},
                       "endpoints": [{"id": "hdmi", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10DE&DEV_00A4"}]})");
    EXPECT_EQ(CodecsOf(Get("hdmi")), "HT");
    _build->Arm64 = true;
    EXPECT_EQ(CodecsOf(Get("hdmi")), "H");
}

TEST_F(SupportRulesTest, UsbSpeakersCountAsHeadphonesUnlessTheCurrentGatewayProcessesThem) {
    BootWithDriver(R"({"qex": {}, "endpoints": [{"id": "dock", "hardwareId": "USB\\1", "qex": true},
                                                {"id": "set", "hardwareId": "BTH\\1", "formFactor": "Headset"}]})");
    EXPECT_EQ(Get("dock")->FormFactor(), EndpointFormFactor::Speakers);
    UseGateway(std::make_shared<QexStub>());
    EXPECT_EQ(Get("dock")->FormFactor(), EndpointFormFactor::Headphones);
    EXPECT_EQ(Get("set")->FormFactor(), EndpointFormFactor::Headset);
}

TEST_F(SupportRulesTest, ExternalSpeakersNeedANewDriverAndStereo) {
    BootWithDriver(R"({"system": {"osVersion": "10.0.25947.0"}, "qex": {"version": "3.30900.0.0"},
        "endpoints": [{"id": "two"}, {"id": "unknown", "channels": 0}, {"id": "six", "channels": 6}]})");
    EXPECT_TRUE(Get("two")->SupportsExternalSpeakerEndpoint());
    EXPECT_TRUE(Get("unknown")->SupportsExternalSpeakerEndpoint());
    EXPECT_FALSE(Get("six")->SupportsExternalSpeakerEndpoint());
    UseGateway(std::make_shared<QexStub>());
    EXPECT_FALSE(Get("two")->SupportsExternalSpeakerEndpoint());
}

TEST_F(SupportRulesTest, ExternalSpeakersNeedANewSystem) {
    BootWithDriver(R"({"system": {"osVersion": "10.0.25946.9"}, "qex": {"version": "3.30900.0.0"},
                       "endpoints": [{"id": "two"}]})");
    EXPECT_FALSE(Get("two")->SupportsExternalSpeakerEndpoint());
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
