/*
 * Checks how the start-up configuration is read from a JSON file in the local cache and written
 * back. Most tests write a text to the default path, load it and compare the result with the
 * defaults, which take the remote keys from two environment variables. Together they separate
 * three outcomes: silent defaults, defaults with a log line, and an exception.
 */
#include "Orvex.Common/CommonStartupConfiguration.h"
#include "base/Files.h"
#include "base/JsonValue.h"
#include "support/MachineFixture.h"

#include <cstdlib>

namespace Orvex::Common {
namespace {

namespace fs = std::filesystem;
using Logger::LogLevel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

class CommonStartupConfigurationTest : public Testing::MachineFixture {
protected:
    // The two variables supply the keys that ExpectDefaults looks for, so they are set before
    // anything is loaded.
    void SetUp() override {
        ::setenv("AURISYN_REMOTE_ACCESS_KEY", "DEPLOYED-KEY", 1);
        ::setenv("AURISYN_REMOTE_SECRET_ACCESS_KEY", "deployed-secret", 1);
        Boot();
    }

    fs::path Path() const { return LocalCache() / "commonConfig.json"; }

    // Replaces the whole file and loads it without naming a path, so Path must stay the place
    // where Load looks by itself.
    auto Load(std::string_view text) const {
        ReplaceFile(Path(), text, {.Durable = false});
        return CommonStartupConfiguration::Load();
    }

    static void ExpectDefaults(const std::shared_ptr<CommonStartupConfiguration>& config) {
        const Logger::StructuredLoggerConfiguration defaults{
            "us-west-2", "DEPLOYED-KEY", "deployed-secret",     "aurisyn-v3",  Logger::RollingInterval::Day,
            31,          LogLevel::None, LogLevel::Information, LogLevel::None};
        EXPECT_EQ(config->StructuredLoggerConfiguration(), defaults);
        EXPECT_EQ(config->EtwLoggerConfiguration().value().EtwLogLevel, LogLevel::Information);
        // The default is a definite false; an empty optional means that the file said null.
        EXPECT_EQ(config->PlayerDebugWindowEnabled(), false);
    }
};

TEST_F(CommonStartupConfigurationTest, AFileThatSaysNothingMeansTheDefaults) {
    // Empty text, blank text, null, an object behind a byte order mark and an unknown key all pass
    // as "nothing said", without a log line.
    for (const auto* text : {"", " \r\n", "null", "\xEF\xBB\xBF{}", R"({"Comment": 1})"}) {
        ExpectDefaults(Load(text));
    }
    EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(CommonStartupConfigurationTest, SoDoesOneThatIsMissingDeniedOrMisnamed) {
    ExpectDefaults(CommonStartupConfiguration::Load());
    // A directory in the file's place can be found but not read as a file, which leads to the
    // "denied" line and not to "not found".
    fs::create_directory(Path());
    ExpectDefaults(CommonStartupConfiguration::Load());
    // The explicit length of 3 keeps the zero byte inside the string; without it the path would be
    // just "a".
    ExpectDefaults(CommonStartupConfiguration::Load(std::string("a\0b", 3)));

    EXPECT_EQ(Logged("Debug Load: Common Startup Configuration file not found"), 1);
    EXPECT_EQ(Logged("Error Load: Accesss to Common Startup Configuration file denied | "), 1);
    EXPECT_EQ(Logged("Error Load: Incorrect path to Common Startup Configuration file provided | "), 1);
}

TEST_F(CommonStartupConfigurationTest, FillsTheDefaultsWithWhatTheFileSays) {
    // A missing key keeps its default, but an explicit null clears the value. Section names match
    // regardless of case, and a level may be given by name or by number: 3 becomes Warning.
    const auto config = Load(R"({"StructuredLoggerConfiguration": {"FileLogLevel": "Debug", "RemoteAccessKey": null},
                                 "etwloggerconfiguration": {"EtwLogLevel": 3}, "PlayerDebugWindowEnabled": null})");

    // Members not named here have the struct's own defaults, so this also shows that the file
    // changed nothing else.
    EXPECT_EQ(
        config->StructuredLoggerConfiguration(),
        (Logger::StructuredLoggerConfiguration{.RemoteAccessKey = std::nullopt, .FileLogLevel = LogLevel::Debug}));
    EXPECT_EQ(config->EtwLoggerConfiguration().value().EtwLogLevel, LogLevel::Warning);
    EXPECT_EQ(config->PlayerDebugWindowEnabled(), std::nullopt);
}

TEST_F(CommonStartupConfigurationTest, AFailureNamesTheFileAndQuotesNoSecret) {
    // Error texts may end up in logs, so they must name the file but not repeat "hush", the value
    // planted in the first two inputs.
    const auto isDiscreet = testing::AllOf(HasSubstr("commonConfig.json"), Not(HasSubstr("hush")));
    for (const auto* text : {R"({"StructuredLoggerConfiguration": {"RemoteSecretAccessKey": "hush)",
                             R"({"PlayerDebugWindowEnabled": "hush"})", "[]"}) {
        EXPECT_THAT([&] { Load(text); }, ThrowsMessage<JsonException>(isDiscreet));
    }
    // With a path given, a missing directory throws, whereas a file missing from the default place
    // just means defaults.
    EXPECT_THAT([] { CommonStartupConfiguration::Load("nowhere/commonConfig.json"); },
                ThrowsMessage<DirectoryNotFoundException>(isDiscreet));
    // A failed load leaves nothing behind that could disturb the next one.
    ExpectDefaults(Load("{}"));
}

TEST_F(CommonStartupConfigurationTest, SavesOnlyWhatTheCallerChangedAndForItsOwnerAlone) {
    Load("{}");
    const Logger::StructuredLoggerConfiguration custom{.RemoteAccessKey = "OWN", .FileLogLevel = LogLevel::Verbose};
    // The empty second argument leaves the ETW section out of the file. Of the logger section only
    // the two members that differ from their defaults are written.
    CommonStartupConfiguration::SaveCustomConfiguration(custom, std::nullopt, true);

    EXPECT_EQ(ReadFile(Path()), "{\r\n"
                                "  \"StructuredLoggerConfiguration\": {\r\n"
                                "    \"RemoteAccessKey\": \"OWN\",\r\n"
                                "    \"FileLogLevel\": \"Verbose\"\r\n"
                                "  },\r\n"
                                "  \"PlayerDebugWindowEnabled\": true\r\n"
                                "}");
    // The file can hold keys, so just its owner may read and write it.
    EXPECT_EQ(fs::status(Path()).permissions(), fs::perms(0600));
    // Members left out of the file come back as defaults, which makes the loaded value equal to
    // the saved one.
    EXPECT_EQ(CommonStartupConfiguration::Load()->StructuredLoggerConfiguration(), custom);
}

} // namespace
} // namespace Orvex::Common
