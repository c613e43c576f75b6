/*
 * Checks the Log facade together with its real sinks: the daily file, the console and the event
 * trace, which is captured in a file. Start() installs the platform, sets the caller and passes a
 * JSON configuration on to Configure(), which builds the loggers and hands them to Log. The tests
 * then log lines and compare the complete text of each sink. The fixture's clock stands still
 * unless a test advances it, so the timestamps are exact.
 */
#include "Orvex.Common/BasicSystemInfoAggregator.h"
#include "Orvex.Common/CommonStartupConfiguration.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/CommonStructuredLogger.h"
#include "Orvex.Common/Logger/EtwLogger.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/SystemInfoHelper.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/MachineFixture.h"

#include <cstdlib>
#include <ctime>

namespace Orvex::Common::Logger {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

CallerInfo Activation(std::string_view shortTaskId, ProcessType type = ProcessType::AppService) {
    // The argument has to be twelve hex digits to complete the GUID. These last digits are the
    // part that appears in the log lines.
    return {type, "OS", Guid::TryParse(Format("01234567-89ab-cdef-0123-{}", shortTaskId))};
}

struct Sample {
    LogLevel Level = LogLevel::Error;
    int Count = 0;
    std::optional<std::string> Name;

    // When logged, Count and Name are left out because they hold zero and no value, so only Level
    // is written, and as a name rather than a number.
    static constexpr auto FIELDS =
        std::tuple{Field{"Level", &Sample::Level}, Field{"Count", &Sample::Count}, Field{"Name", &Sample::Name}};
};

struct Unwritable {
    void WriteJson(const JsonWriter& /*writer*/) const { throw InvalidOperationException("no form"); }
};

/// The facade with the real loggers behind it, two hours east of UTC.
class LogTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        ::setenv("TZ", "EET-2", 1);
        ::tzset();
    }

    void Start(std::string_view configuration, ProcessType type = ProcessType::AppService,
               std::string_view family = Host::DEFAULT_PACKAGE_FAMILY_NAME) {
        // The platform comes first, since the trace path and the configuration file both lie in
        // its cache folder.
        InstallPlatform("{}", family);
        ::setenv("AURISYN_TRACE", (LocalCache() / "trace").c_str(), 1);
        DependencyManager::Initialize(Activation("aaaaaaaaaaaa", type));
        Configure(configuration);
    }

    // May be called again after Start(). If a setting is refused, the exception leaves before
    // Log::Initialize is called, so Log keeps the loggers it had.
    void Configure(std::string_view configuration) {
        ReplaceFile(LocalCache() / "commonConfig.json", configuration, {.Durable = false});
        const auto config = CommonStartupConfiguration::Load();
        const auto system = MakeService<SystemInfoHelper>(std::make_shared<BasicSystemInfoAggregator>());
        _logger = std::make_shared<CommonStructuredLogger>(config);
        Log::Initialize(_logger, std::make_shared<EtwLogger>(system, config), DependencyManager::Instance().Creator());
    }

    std::string File(std::string_view name = "appservice_20300102.log") const {
        // The default name combines the process type with the local day. A file that does not
        // exist reads as empty text.
        return ReadFileIfExists(LocalCache() / name).value_or("");
    }

    std::shared_ptr<CommonStructuredLogger> _logger;
};

TEST_F(LogTest, WritesLinesInTheirFormat) {
    // Nothing is set up yet, so this line is dropped without an error; it is missing from the
    // expected text below.
    Log::Fatal("Lost");
    Start(R"({"StructuredLoggerConfiguration": {"FileLogLevel": "Verbose"}})");
    Clock().Advance(7ms);
    // Placeholders inside an argument are not expanded a second time, and a bool is written as
    // True.
    Log::Information("{} is {}", "{0} %v", true);
    Clock().Advance(1990ms);
    Log::Warning(Activation("bbbbbbbbbbbb"), "Own caller");
    // Without a task id the line has no id field, and without a source file the site is the bare
    // member name.
    Log::Debug({CallerInfo(ProcessType::AppService, "OS"), CallSite("", "Bare")}, "No id");
    // Only the file name is kept from a path with backslashes, and the exception follows on a line
    // of its own.
    Log::Error({IOException("Disk"), CallSite(R"(C:\src\Store.cpp)", "Save")}, "Failed");
    Log::VerboseJson("sample", Sample{});
    Log::Assert(true, "Holds");
    Log::Assert(false, "Broken");
    _logger->GracefullyFinish();
    // After GracefullyFinish the logger takes no more lines, not even fatal ones.
    Log::Fatal("Too late");

    EXPECT_EQ(File(), "[2030/01/02 05:04:05.000][DBG][CommonStructuredLogger._init]::Logger initialized\n"
                      "[2030/01/02 05:04:05.007][INF][LogTests.cpp+<TestBody>]::aaaaaaaaaaaa:: {0} %v is True\n"
                      "[2030/01/02 05:04:06.997][WRN][LogTests.cpp+<TestBody>]::bbbbbbbbbbbb:: Own caller\n"
                      "[2030/01/02 05:04:06.997][DBG][Bare]::No id\n"
                      "[2030/01/02 05:04:06.997][ERR][Store.cpp+<Save>]::aaaaaaaaaaaa:: Failed\n"
                      "IOException: Disk\n"
                      "[2030/01/02 05:04:06.997][VRB][LogTests.cpp+<TestBody>]::aaaaaaaaaaaa:: sample "
                      "{\r\n  \"Level\": \"Error\"\r\n}\n"
                      "[2030/01/02 05:04:06.997][FTL][LogTests.cpp+<TestBody>]::aaaaaaaaaaaa:: Broken\n");
}

TEST_F(LogTest, AddsTheStackAndSurvivesAValueWithoutJson) {
    // A level may also be given as a number; 0 lets even verbose lines through.
    Start(R"({"StructuredLoggerConfiguration": {"FileLogLevel": 0}})");
    Log::Debug(WithStack(), "Here");
    Log::VerboseJson("label", Unwritable{});

    EXPECT_THAT(File(), HasSubstr(":: Here\n[stack] at "));
    // The failed conversion is logged as a debug line of its own, and the exception's message then
    // takes the place of the value.
    EXPECT_THAT(File(), HasSubstr("[DBG][Log.cpp+<Serialize>]::aaaaaaaaaaaa:: no form\n"));
    EXPECT_THAT(File(), HasSubstr(":: label no form\n"));
}

TEST_F(LogTest, EachSinkHasItsOwnLevel) {
    // The trace has no setting here, so its default applies, which takes Information and drops
    // Debug. Four lines are logged: the file gets two, the console one and the trace three.
    Start(R"({"StructuredLoggerConfiguration": {"FileLogLevel": "Warning", "ConsoleLogLevel": "Error"}})");
    testing::internal::CaptureStderr();
    Log::Debug("One");
    Log::Information("Two");
    Log::Warning("Three");
    Log::Error(IOException("Disk"), "Four");
    const auto console = testing::internal::GetCapturedStderr();

    const std::string four = "[2030/01/02 05:04:05.000][ERR][LogTests.cpp+<TestBody>]::aaaaaaaaaaaa:: Four\n"
                             "IOException: Disk\n";
    EXPECT_EQ(console, four);
    EXPECT_EQ(File(), "[2030/01/02 05:04:05.000][WRN][LogTests.cpp+<TestBody>]::aaaaaaaaaaaa:: Three\n" + four);
    const auto trace = File("trace");
    // The trace carries the message without the exception, so the last entry ends directly after
    // "Four".
    EXPECT_THAT(Split(trace, "\n", EmptyPieces::Drop),
                ElementsAre(HasSubstr(R"("channel":"Orvex","provider":"7634f588-aa94-4f3d-bb7e-6024c844a13a",)"
                                      R"("event":"OrvexLaboratories.AurisynOEM",)"
                                      R"("fields":{"TestBody":"aaaaaaaaaaaa:: Two"})"),
                            HasSubstr("Three"), HasSubstr(R"(:: Four"})")));
}

TEST_F(LogTest, TheMainProductHasItsOwnFileAndProvider) {
    Start("{}", ProcessType::Aurisyn, "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha");
    Log::Information("Hello");

    // The file starts with the INF line, because the default level leaves out the debug line about
    // the logger's start.
    EXPECT_THAT(File("Aurisyn_20300102.log"), StartsWith("[2030/01/02 05:04:05.000][INF]"));
    EXPECT_THAT(File("trace"),
                HasSubstr(R"(7db49c14-b9f8-4d6c-a328-10f76fc39839","event":"OrvexLaboratories.Aurisyn")"));
}

TEST_F(LogTest, ALineThatNoSinkTakesIsNotBuilt) {
    // Throws as soon as it is formatted, so a line that is built although no sink wants it would
    // show up as a failure.
    struct Costly {
        std::string ToString() const { throw InvalidOperationException("built"); }
    };
    // A rolling interval of null is accepted here because file logging is switched off; the next
    // test shows it refused otherwise.
    Start(R"({"StructuredLoggerConfiguration": {"FileLogLevel": "None", "FileRollingInterval": null},
              "EtwLoggerConfiguration": {"EtwLogLevel": "None"}})");

    EXPECT_NO_THROW(Log::Fatal("{}", Costly{}));
    EXPECT_FALSE(exists(LocalCache() / "appservice_20300102.log"));
}

TEST_F(LogTest, ANeededSettingCannotBeNull) {
    // A whole section may be null and falls back to its defaults. Only a single setting inside a
    // section must not be.
    Start(R"({"StructuredLoggerConfiguration": null, "EtwLoggerConfiguration": null})");
    for (const auto* name : {"ConsoleLogLevel", "FileLogLevel", "RemoteLogLevel", "FileRollingInterval"}) {
        // The message has to contain the setting's name, so that whoever edits the configuration
        // can find it.
        EXPECT_THAT([&] { Configure(Format(R"({{"StructuredLoggerConfiguration": {{"{}": null}}}})", name)); },
                    testing::ThrowsMessage<InvalidOperationException>(HasSubstr(name)));
    }
    EXPECT_THROW(Configure(R"({"EtwLoggerConfiguration": {"EtwLogLevel": null}})"), InvalidOperationException);
}

TEST_F(LogTest, AFullDiskNeverReachesTheCaller) {
    Start("{}");
    // Each write to /dev/full fails for lack of space. Creating the link requires that the name is
    // unused, which holds because Start logs nothing at the default level.
    std::filesystem::create_symlink("/dev/full", LocalCache() / "appservice_20300102.log");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Log::Error("Nowhere"));
    // The failure must not be reported on the console either.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace Orvex::Common::Logger
