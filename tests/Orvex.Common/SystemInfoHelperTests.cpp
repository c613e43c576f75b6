/*
 * Checks what SystemInfoHelper reports about the operating system, hardware, package files,
 * network and languages. The machine behind it is either described by JSON passed to Start or
 * replaced by a mock of the platform's system service. Info() gives the fixture's helper, while
 * Fresh() builds another over a new aggregator, which the tests use when hardware values change
 * after the start. Tests on package files first switch to an install folder of their own, so that
 * they can delete or overwrite its contents.
 */
#include "base/Files.h"
#include "platform/NetworkInformation.h"
#include "platform/SystemInformation.h"
#include "support/SystemInfoFixture.h"

#include <numeric>

namespace Orvex::Common {
namespace {

using namespace std::chrono_literals;
using Platform::PackageVersion;
using testing::ElementsAre;
using testing::Return;
using testing::Throw;

// Lets a test script single firmware answers, including failures. Methods without a default here
// return gmock's empty values, such as an empty string, zero or false.
class MockSystem : public Platform::ISystemInformation {
public:
    MockSystem() {
        // These two values are required, since building the helper throws without a language or a
        // readable version. The version is one decimal number packing four 16-bit parts: 10 * 2^48
        // + 19041 * 2^16 + 1 stands for 10.0.19041.1.
        ON_CALL(*this, DeviceFamilyVersion).WillByDefault(Return("2814751014977537"));
        ON_CALL(*this, ApplicationLanguages).WillByDefault(Return(std::vector<std::string>{"en-US"}));
    }

    MOCK_METHOD(std::string, DeviceFamily, (), (const, override));
    MOCK_METHOD(std::string, DeviceFamilyVersion, (), (const, override));
    MOCK_METHOD(bool, IsApiContractPresent, (std::string_view, int, int), (const, override));
    MOCK_METHOD(std::string, SystemManufacturer, (), (const, override));
    MOCK_METHOD(std::string, SystemProductName, (), (const, override));
    MOCK_METHOD(std::string, FriendlyName, (), (const, override));
    MOCK_METHOD(std::string, SystemSku, (), (const, override));
    MOCK_METHOD(std::int32_t, ConsoleModel, (), (const, override));
    MOCK_METHOD(Bytes, PackageSpecificToken, (), (const, override));
    MOCK_METHOD(Platform::GeographicRegion, HomeRegion, (), (const, override));
    MOCK_METHOD(std::vector<std::string>, ApplicationLanguages, (), (const, override));
    MOCK_METHOD(Platform::ApplicationTheme, RequestedTheme, (), (const, override));
    MOCK_METHOD(Platform::LaunchQuerySupportStatus, QueryUriSupportAsync, (std::string_view, std::string_view),
                (const, override));
    MOCK_METHOD(PackageVersion, FileVersion, (const std::filesystem::path&), (const, override));
};

class SystemInfoHelperTest : public Testing::SystemInfoFixture {
protected:
    // Start comes first because it sets up the services in which Replace then swaps one entry. The
    // returned reference owns nothing: the mock lives on only through the pointer handed to
    // Replace. AllowLeak keeps gmock from reporting the mock if it is still alive when the program
    // ends.
    MockSystem& StartOnMock() {
        Start();
        const auto system = std::make_shared<testing::NiceMock<MockSystem>>();
        testing::Mock::AllowLeak(system.get());
        Replace(&Platform::Services::System, system);
        return *system;
    }

    static SystemInfoHelper Fresh() { return SystemInfoHelper(std::make_shared<BasicSystemInfoAggregator>()); }
};

TEST_F(SystemInfoHelperTest, TheFirstPartThatDiffersDecidesAComparison) {
    EXPECT_EQ(SystemInfoHelper::CompareVersions({3, 20602, 0, 0}, {3, 20602, 0, 0}), 0);
    // The result is the difference of the deciding parts, not just a sign. Here 20601 - 20602
    // gives -1, and the larger 611 that follows no longer counts. The last case needs a result
    // type wider than a signed 16-bit number.
    EXPECT_EQ(SystemInfoHelper::CompareVersions({3, 20601, 611, 0}, {3, 20602, 0, 0}), -1);
    EXPECT_EQ(SystemInfoHelper::CompareVersions({1, 0, 0, 65535}, {1, 0, 0, 0}), 65535);
}

TEST_F(SystemInfoHelperTest, DescribesAPc) {
    Start(R"({"system": {"osVersion": "10.0.26019.9", "manufacturer": "TARVO Inc.", "region": "CHN", "zorp": false},
              "packages": ["Other_abc"]})");
    EXPECT_EQ(Info().FormattedOsVersion(), "10.0.26019.9");
    EXPECT_EQ(Info().CurrentRegion(), (Platform::GeographicRegion{"CN", "CHN"}));
    EXPECT_EQ(Info().GamingDevice(), GamingDeviceId::None);
    // No QEX gateway is registered in this test, and the version is then an empty optional, not an
    // error.
    EXPECT_EQ(Info().FormattedQexVersion(), std::nullopt);
    EXPECT_TRUE(Info().IsAurisynOem() && Info().IsTarvoDevice() && Info().IsOfflineRegion());
    // The lower-case "inc" matches "TARVO Inc.", so the comparison ignores case and accepts a part
    // of the name.
    EXPECT_TRUE(Info().IsChannelUpmixerAvailable() && Info().IsRetail() && Info().IsManufacturedBy("inc"));
    EXPECT_FALSE(Info().IsXbox() || Info().IsZorpSupported() || Info().IsUsaRegion() ||
                 Info().IsNewTumiNameSupported());
    EXPECT_TRUE(SystemInfoHelper::IsAppInstalledAsync("Other_abc"));
    EXPECT_FALSE(SystemInfoHelper::IsAppInstalledAsync("Absent_abc"));
}

TEST_F(SystemInfoHelperTest, DescribesAConsole) {
    Start(R"({"system": {"family": "Windows.Xbox", "model": "Xbox One X", "consoleModel": 3, "zorp": false}})",
          "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha");
    EXPECT_EQ(Info().DeviceType(), DeviceType::Xbox);
    EXPECT_EQ(Info().GamingDevice(), GamingDeviceId::XboxOneX);
    EXPECT_EQ(Info().PlatformName(), "xbox");
    EXPECT_EQ(Info().FormattedSku(), "Xbox");
    EXPECT_TRUE(Info().GetOmbraModulesVersion().empty());
    EXPECT_FALSE(Info().IsChannelUpmixerAvailable() || Info().IsAurisynOem());

    // The console model number stays at 3, so here the product name alone moves the result from
    // XboxOneX to XboxSeries. The next change shows the opposite dependence: with the number at -1
    // the name no longer helps and the result is None.
    ChangeMachine([](auto& machine) { machine.System.Model = "Xbox Series X"; });
    EXPECT_EQ(Fresh().GamingDevice(), GamingDeviceId::XboxSeries);
    ChangeMachine([](auto& machine) { machine.System.ConsoleModel = -1; });
    EXPECT_EQ(Fresh().GamingDevice(), GamingDeviceId::None);
}

TEST_F(SystemInfoHelperTest, FoldsTheHardwareTokenIntoTheDeviceId) {
    auto& system = StartOnMock();
    // The first 16 bytes form a GUID whose first three groups are printed with their bytes
    // reversed, so 00 01 02 03 becomes 03020100. Bytes beyond the 16th are XORed in from the start
    // again: with 20 bytes, 16 to 19 meet 0 to 3, and 0^16, 1^17, 2^18 and 3^19 are each 0x10,
    // hence 10101010.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "00000000-0000-0000-0000-000000000000"},
        {16, "03020100-0504-0706-0809-0a0b0c0d0e0f"},
        {20, "10101010-0504-0706-0809-0a0b0c0d0e0f"},
    };
    for (const auto& [length, id] : cases) {
        Bytes token(length);
        std::iota(token.begin(), token.end(), 0);
        // WillOnce also demands that each new helper reads the token exactly once.
        EXPECT_CALL(system, PackageSpecificToken).WillOnce(Return(token));
        EXPECT_EQ(Fresh().DeviceId(), id);
    }
}

TEST_F(SystemInfoHelperTest, KeepsWhatWasReadBeforeTheFirmwareFailed) {
    auto& system = StartOnMock();
    ON_CALL(system, SystemManufacturer).WillByDefault(Return("Maker"));
    // The manufacturer is read before the product name, so it survives the exception. The model
    // falls back to "Unknown", the SKU stays absent, and the failure is logged once instead of
    // reaching the caller.
    ON_CALL(system, SystemProductName).WillByDefault(Throw(Exception("no")));

    EXPECT_EQ(Info().OsVersion(), (PackageVersion{10, 0, 19041, 1}));
    EXPECT_EQ(Info().DeviceManufacturer(), "Maker");
    EXPECT_EQ(Info().DeviceModel(), "Unknown");
    EXPECT_EQ(Info().SystemSku(), std::nullopt);
    EXPECT_EQ(Logged("Could not read EAS client device information"), 1);
}

TEST_F(SystemInfoHelperTest, CannotBeBuiltWithoutALanguageOrAnOsVersion) {
    auto& system = StartOnMock();
    ON_CALL(system, ApplicationLanguages).WillByDefault(Return(std::vector<std::string>()));
    EXPECT_THROW(Fresh(), ArgumentOutOfRangeException);
    // "10.0" is not the single packed number that is expected. The language list is still empty at
    // this point, so the FormatException also shows that the aggregator parses the version without
    // needing a language first.
    ON_CALL(system, DeviceFamilyVersion).WillByDefault(Return("10.0"));
    EXPECT_THROW(BasicSystemInfoAggregator(), FormatException);
}

TEST_F(SystemInfoHelperTest, TheRebootTimeHoldsAfterMonthsOfUptime) {
    Start();
    // 100 days are 8,640,000,000 ms, more than the 4,294,967,296 a 32-bit millisecond counter can
    // hold, which would wrap after about 49.7 days. The reboot time must stay put however far the
    // clock moves on.
    Clock().Advance(std::chrono::days(100) + 700ms);
    EXPECT_EQ(Info().LastRebootTime().ToUniversalTime().ToString(), "2030-01-02T02:04:05+00:00");
}

TEST_F(SystemInfoHelperTest, AnnouncesEachChangeOfConnectivityOnce) {
    Start();
    std::vector<bool> states;
    Info().InternetAccessChanged().Subscribe([&](bool isConnected) { states.push_back(isConnected); });

    // The first event announces true even though the machine was online from the start, and the
    // second repeats that state and is dropped. ChangeMachine leads to the third event by itself,
    // so no Raise follows it.
    Platform::Current().Network->NetworkStatusChanged().Raise();
    Platform::Current().Network->NetworkStatusChanged().Raise();
    ChangeMachine([](auto& machine) { machine.System.Online = false; });

    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(Logged("Internet disconnected"), 1);
}

TEST_F(SystemInfoHelperTest, LeavesOutAModuleThatIsMissingOrUnreadable) {
    Start();
    const auto folder = UseOwnInstallFolder() / "DLLs" / (Info().IsArm64() ? "ARM64" : "x64");
    EXPECT_EQ(Info().GetOmbraModulesVersion().size(), 4);

    // One module is missing and the other is cut down to its two-byte signature, which leaves no
    // version to read. Each is skipped with a message of its own and the other two modules are
    // still listed. The files are read again on each call, so the second result reflects the
    // damage.
    std::filesystem::remove(folder / "OrvexHrtfEnc.dll");
    ReplaceFile(folder / "OrvexKiroEnc.dll", "MZ");
    EXPECT_EQ(Info().GetOmbraModulesVersion(),
              (Platform::ValueSet{{"OrvexAudioProcessing", "2.1.1.0"}, {"OrvexKiroEngine", "1.0.7.0"}}));
    EXPECT_EQ(Logged("Can not find specific Dll with path: " + (folder / "OrvexHrtfEnc.dll").string()), 1);
    EXPECT_EQ(Logged("Error GetOmbraModulesVersion"), 1);
}

TEST_F(SystemInfoHelperTest, ReadsTheBuildDateOrSaysWhyNot) {
    Start();
    const auto file = UseOwnInstallFolder() / "Properties/BuildInfo.txt";
    EXPECT_TRUE(Info().PackageBuildDate());

    // The trailing line break is tolerated, and a date without an offset comes out as +00:00. Each
    // call reads the file anew, which lets the test tell an unreadable date from a missing file by
    // their separate messages.
    ReplaceFile(file, "2029-05-06T07:08:09\r\n");
    EXPECT_EQ(Info().PackageBuildDate().value().ToString(), "2029-05-06T07:08:09+00:00");
    ReplaceFile(file, "soon");
    EXPECT_FALSE(Info().PackageBuildDate());
    EXPECT_EQ(Logged("Could not read package build date information from file"), 1);
    std::filesystem::remove(file);
    EXPECT_FALSE(Info().PackageBuildDate());
    EXPECT_EQ(Logged("Package build date information not available"), 1);
}

TEST_F(SystemInfoHelperTest, DisplaysEnglishWithoutALanguageTable) {
    Start(R"({"system": {"language": "de-DE"}})");
    // The table has to be gone before the display language is first asked for, because the result
    // is then kept.
    std::filesystem::remove_all(UseOwnInstallFolder() / "Strings");

    EXPECT_EQ(Info().PreferredLanguage().LanguageTag(), "de-DE");
    // Comparing the value with itself makes two calls, and the single log entries below show that
    // only one of them works the language out. Setting a preferred language makes the helper
    // determine it again.
    EXPECT_EQ(Info().DisplayLanguage(), Info().DisplayLanguage());
    EXPECT_EQ(Logged("Display language of Aurisyn: en"), 1);
    EXPECT_EQ(Logged("Can not find Configuration file in the Strings Folder or languageTag inside the file"), 1);

    Info().SetPreferredLanguage(Platform::Language("fr"));
    EXPECT_EQ(Logged("Preferred language set to fr. As a result, display language set to: en"), 1);
    EXPECT_THROW(Platform::Language("not a tag"), ArgumentException);
}

} // namespace
} // namespace Orvex::Common
