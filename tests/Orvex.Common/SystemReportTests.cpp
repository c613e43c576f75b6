/*
 * Checks the report that LogSystemInformation writes as one log entry, together with the feedback
 * link and the product names drawn from the same sources. Optional parts such as the QEX driver,
 * the voice gateway, Prismar and the secondary app service appear according to what is registered
 * in DependencyManager. A test therefore starts the machine, registers its gateways and only then
 * asks for the report. The exact text matters, including tabs, trailing blanks and line ends.
 */
#include "Orvex.Common/AudioConfiguration/AudioEndpointManager.h"
#include "Orvex.Common/Chorix/ChorixGateway.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Prismar/PrismarGatewayManagerDevMock.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"
#include "Orvex.Common/QexUtilities/QexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexGatewayFactory.h"
#include "Orvex.Common/QexUtilities/QexStub.h"
#include "Orvex.Common/Windows/AppServiceResponse.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "platform/Qex.h"
#include "platform/Vantic.h"
#include "support/SystemInfoFixture.h"

#include <cstdlib>

namespace Orvex::Common {
namespace {

using namespace QexUtilities;
using testing::EndsWith;
using testing::HasSubstr;

// Adds two things to the fixture: a start with a QEX driver present, and a way to fetch the text
// of one report.
class SystemReportTest : public Testing::SystemInfoFixture {
protected:
    // Lets QexGatewayFactory choose the gateway for the driver described in the JSON, so the SKU
    // goes through the same detection as in the product. Start must run first, because the helper
    // and the platform services used below come from it. The doubled braces are literal ones for
    // Format.
    void StartWithDriver(std::string_view sku) {
        Start(Format(R"({{"qex": {{"sku": "{}", "version": "3.30900.0.0", "tuningVersion": "3.2.0"}},
                          "vantic": {{"version": "4.2.3.4"}}}})",
                     sku));
        const auto systemInfo = DependencyManager::Resolve<ISystemInfoHelper>();
        QexGatewayFactory factory(DependencyManager::RegisterAndResolve<IQexExceptionHelper, QexExceptionHelper>(),
                                  systemInfo, Platform::Current().Qex->Create(),
                                  MakeService<AudioConfiguration::AudioEndpointManager>(systemInfo));
        DependencyManager::Register<IQexGateway>(factory.CreateGateway(false));
    }

    std::string Report() {
        // Clearing first makes entry 0 the report just written, even when a test asks several
        // times. If nothing was logged, at() throws and the test fails.
        Captured().Clear();
        Info().LogSystemInformation();
        return Captured().Lines("System information:").at(0);
    }
};

TEST_F(SystemReportTest, IsOneEntryOfFixedLines) {
    // In POSIX notation a positive offset lies west of Greenwich, so NST3:30 means UTC-03:30, the
    // value expected in the report. tzset makes the C library take up the changed variable.
    setenv("TZ", "NST3:30", 1);
    tzset();
    Start(R"({"system": {"language": "de-DE", "region": "DEU", "zorp": false}})");
    DependencyManager::Register<IQexGateway, QexStub>();

    // The app version and the ARM suffix depend on the build and are therefore inserted;
    // everything else is compared literally. The blank after each module version belongs to the
    // format.
    EXPECT_EQ(Report(), "Information LogSystemInformation: System information:\r\n"
                        "\tApp version: " +
                            Info().FormattedAppVersion() + (Info().IsArm64() ? " (ARM)" : "") +
                            "\r\n"
                            "\tOS version: 10.0.26100.1\r\n"
                            "\tCurrent region: DEU\r\n"
                            "\tLocal time zone: -03:30:00\r\n"
                            "\tLanguage: en-US (application language) / de-DE (system preference)\r\n"
                            "\tZORP not supported\r\n"
                            "\tDLLs version for local app service: \t\r\n"
                            "\tOrvexAudioProcessing: 2.1.1.0 \r\n"
                            "\tOrvexHrtfEnc: 1.2.0.0 \r\n"
                            "\tOrvexKiroEnc: 1.0.4.0 \r\n"
                            "\tOrvexKiroEngine: 1.0.7.0 \r\n"
                            "\tConfiguratorUWP version: 1.0.0.0\r\n"
                            "\tNo QEX driver detected\r\n");
}

TEST_F(SystemReportTest, AConsoleHasNoModules) {
    Start(Testing::ExampleMachine("console"));
    // The text for missing modules has no line end of its own, so the next entry follows on the
    // same line after its tab.
    EXPECT_THAT(Report(), HasSubstr("local app service: No dlls data to log\tConfiguratorUWP version: "));
}

TEST_F(SystemReportTest, CarriesTheDriverTheVoiceGatewayAndTheHdrVideoManager) {
    StartWithDriver("OrvexVolaro");
    DependencyManager::Register<Prismar::IPrismarGatewayManager, Prismar::PrismarGatewayManagerDevMock>();
    DependencyManager::Register<Chorix::IChorixGateway>(
        std::make_shared<Chorix::ChorixGateway>(Platform::Current().Vantic->Create()));

    // These three parts close the report in this order, and the last one has no line end, unlike
    // the line about a missing QEX driver.
    EXPECT_THAT(Report(), EndsWith("\tQEX SKU: OrvexVolaro 3.30900.0.0\r\n"
                                   "\tVantic RPC  4.2.3.4\r\n"
                                   "\tPrismar supported, flavor PcPrismarAccess, version 1"));
    // The three qex values are the sku, version and tuningVersion of the JSON. Since the link ends
    // with the tuning version, the empty log address has added no log_url parameter.
    EXPECT_THAT(Info().GetFeedbackLink("https://example.com/form", ""),
                EndsWith("&is_prismar=Yes&qex_sku=OrvexVolaro&qex_apiversion=3.30900.0.0&qex_tuning=3.2.0"));
    EXPECT_EQ(Info().FormattedSku(), "OrvexVolaro (Prismar)");
    EXPECT_EQ(Info().PrismarVersion(), "1");
}

TEST_F(SystemReportTest, OnlyThePlatformNameOutlastsItsGateway) {
    StartWithDriver("OrvexVolaroForGaming");
    EXPECT_TRUE(Info().IsGaming());
    EXPECT_FALSE(Info().IsRetail());

    DependencyManager::Override<IQexGateway, QexStub>();
    // Nothing above asks for the platform name, yet it still reflects the replaced gateway, so it
    // was settled earlier and kept. FormattedSku asks the gateway registered now and falls back to
    // "Retail".
    EXPECT_EQ(Info().PlatformName(), "qex_game");
    EXPECT_EQ(Info().FormattedSku(), "Retail");
}

TEST_F(SystemReportTest, TheFeedbackLinkEscapesValuesAndLeavesEmptyOnesOut) {
    Start(R"({"system": {"osVersion": "10.0.22631.2861", "manufacturer": "", "model": "Café 5&~", "region": "SWE"}})");
    DependencyManager::Register<IQexGateway, QexStub>();

    // Values are escaped byte by byte in UTF-8, so é becomes %C3%A9, while ~ is left alone. The
    // empty manufacturer gets no parameter, the stub adds no qex values, and the three-letter
    // region SWE appears as SE.
    EXPECT_EQ(Info().GetFeedbackLink("https://example.com/form", "https://logs/a?b=c"),
              "https://example.com/form?platform=pc&os_ver=22631.2861&os_build=22631.2861&aurisyn_ver=" +
                  Info().FormattedAppVersion() +
                  "&device_model=Caf%C3%A9%205%26~&country_code=SE&is_prismar=No"
                  "&log_url=https%3A%2F%2Flogs%2Fa%3Fb%3Dc");
    // Only an absolute web address is accepted. The list covers a missing scheme, a missing host,
    // a raw blank, a broken escape and a drive letter that could pass for a scheme.
    for (const auto* address :
         {"", "/form", "example.com/form", "https://", "https://a/b c", "https://a/%zz", "c:/a"}) {
        EXPECT_THROW(Info().GetFeedbackLink(address, ""), ArgumentException) << address;
    }
}

// Stands in for the connection to the other edition's app service, so the test can check who is
// asked and decide each reply.
class MockConnection : public Windows::IAppServiceConnection {
public:
    MOCK_METHOD(std::string, PackageFamilyName, (), (const, override));
    MOCK_METHOD(void, SetPackageFamilyName, (std::string_view), (override));
    MOCK_METHOD(std::string, AppServiceName, (), (const, override));
    MOCK_METHOD(void, SetAppServiceName, (std::string_view), (override));
    MOCK_METHOD(std::shared_ptr<Windows::IAppServiceResponse>, SendMessageAsync, (const Platform::ValueSet&),
                (override));
};

TEST_F(SystemReportTest, TheMainProductAsksThisEditionForItsVersions) {
    InstallPlatform("{}", "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha");
    // Wires the services by hand instead of calling Start, with Aurisyn as the process type. The
    // manager is initialized before anything is registered with it.
    DependencyManager::Initialize(CallerInfo(ProcessType::Aurisyn, "OS"));
    Log::Initialize({std::shared_ptr<void>(), &Captured()}, nullptr);
    DependencyManager::Register<ISystemInfoHelper>(
        std::make_shared<SystemInfoHelper>(std::make_shared<BasicSystemInfoAggregator>()));
    MockConnection connection;
    // A shared pointer built from an empty owner and an address never deletes its target. That is
    // required for a local variable, and it means the registration may be used only while
    // connection is in scope. The log target above is passed in the same way.
    DependencyManager::Register<Windows::IAppServiceConnection>({std::shared_ptr<void>(), &connection});

    // The transport status is Success in each reply, so a refusal can be expressed only by the
    // Status entry inside the message.
    const auto answer = [](Platform::ValueSet message) {
        return testing::Return(std::make_shared<Windows::AppServiceResponse>(
            Platform::AppServiceResponse{Platform::AppServiceResponseStatus::Success, std::move(message)}));
    };
    // Both names are expected three times because each report addresses the service again before
    // it sends its request.
    EXPECT_CALL(connection, SetPackageFamilyName("OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha")).Times(3);
    EXPECT_CALL(connection, SetAppServiceName("com.OrvexLaboratories.AurisynO")).Times(3);
    EXPECT_CALL(connection, SendMessageAsync(Platform::ValueSet{{"Command", "GetVersion"}}))
        .WillOnce(answer({{"Status", "ERROR"}, {"AppVersion", "9.9.9.9"}}))
        .WillOnce(answer({{"Status", "OK"}, {"AppVersion", "3.1.0.0"}, {"OrvexKiroEnc", "4.0.0.0"}}))
        .WillOnce(testing::Throw(Exception("gone")));

    for (const std::string lines : {
             "\tCannot get version information from secondary app service\r\n\tAurisyn OEM version: not available\r\n",
             "\tOrvexKiroEnc: 4.0.0.0\r\n\tAurisyn OEM version: 3.1.0.0\r\n",
             "No dlls data to log\tAurisyn OEM version: not available\r\n",
         }) {
        EXPECT_THAT(Report(), HasSubstr("\tDLLs version for secondary app service:\r\n" + lines));
    }
}

} // namespace
} // namespace Orvex::Common
