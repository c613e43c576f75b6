/*
 * Runs the program by its command line and holds the exit code, both output streams and the files
 * it leaves against fixed expectations. A test may first write a machine description, start a
 * server or put a scripted peer in its place, and then calls Aurisyn with the arguments. The
 * commands of one test share a home folder, so later ones see what earlier ones stored or logged,
 * and their order matters. Exit codes told apart here are 0 for success, 1 for an answer that
 * reports an error, 2 for wrong usage or a bad machine description, and 3 for no answer.
 */
#include "support/ProgramFixture.h"

namespace Orvex::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

using CommandLineTest = ProgramFixture;

TEST_F(CommandLineTest, PingIsAnsweredAndLoggedWithAndWithoutAServingProcess) {
    const auto alone = Aurisyn({"send", "Ping"});
    EXPECT_EQ(alone.ExitCode, 0);
    // Joining the two streams also proves that nothing else was printed on either of them.
    EXPECT_EQ(alone.Output + alone.Errors, "Status: OK\nResult: Pong\n");
    // The first command creates the home, and its owner alone may read, write or enter it.
    EXPECT_EQ(fs::status(Home).permissions(), fs::perms::owner_all);

    Serve();
    const auto served = Aurisyn({"send", "--json", "--caller", "Some.Package_abc", "Ping"});
    EXPECT_EQ(served.ExitCode, 0);
    EXPECT_EQ(served.Output, R"({"id":1,"status":"Success","message":{"Status":"OK","Result":"Pong"}})"
                             "\n");
    // The count takes in both requests, so the lone process and the server must write to the same
    // log.
    EXPECT_EQ(Logged("Processing complete"), 2);
    EXPECT_THAT(
        LogText(),
        ContainsRegex(
            R"(\[[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9:]{8}\.[0-9]{3}\]\[INF\]\[[^]/]+\]::[0-9a-f]{12}:: Request received: Ping)"));
}

TEST_F(CommandLineTest, SendPassesValuesOnAndShowsTheAnswerToAPerson) {
    // The peer gives this answer whatever it is asked. Its values cover the ways of showing one: a
    // format GUID becomes the name "sonic", JSON text is indented, and the Base64 text "AP8="
    // decodes to the two bytes 00 FF.
    const auto peer = Play(OEM_FAMILY, ScriptedPeer::Always({{"Status", "Error"},
                                                             {"Format", "{a0d10004-5e7a-4c1b-9f30-6f7276657804}"},
                                                             {"Json", R"({"a":{"b":[1,2]}})"},
                                                             {"Image", {{"bytes", "AP8="}}}}));
    ReplaceFile(Home / "value", "from a file");

    // An argument is split at its first equals sign, so "A=1=2" gives A the value "1=2". A value
    // that starts with @ is read from that file, "C=" sends an empty text instead of leaving C
    // out, and the codec name "off" is turned into its GUID.
    const auto outcome =
        Aurisyn({"send", "status", "A=1=2", "B=@" + (Home / "value").string(), "C=", "MediaCodecName=off"});

    EXPECT_EQ(peer.Messages().at(0).dump(), R"({"Command":"status","A":"1=2","B":"from a file","C":"",)"
                                            R"("MediaCodecName":"{00000000-0000-0000-0000-000000000000}"})");
    // The peer did answer, so this is 1 and not the 3 of a missing answer.
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Output,
              "Status: Error\nFormat: sonic\nJson: {\n  \"a\": {\n    \"b\": [1, 2]\n  }\n}\nImage: 2 bytes  00FF\n");
}

TEST_F(CommandLineTest, NoAnswerIsExitCodeThree) {
    {
        // The peer lives only in this block, so it is gone before the configurations below are
        // tried. Its reply has an id and a status but no message, which counts as no answer.
        const auto peer = Play(OEM_FAMILY, ScriptedPeer::Saying(R"({"id":1,"status":"Failure"})"));
        EXPECT_EQ(Aurisyn({"send", "Ping"}).ExitCode, 3);
    }
    // Pairs a configuration with the text that the error must hold beside the file name: the line
    // for text that is not JSON, the key for a value that is null.
    const std::pair<std::string_view, std::string_view> configurations[] = {
        {"not JSON", "line 1"},
        {R"({"StructuredLoggerConfiguration": {"FileLogLevel": null}})", "FileLogLevel"},
        {R"({"StructuredLoggerConfiguration": {"FileRollingInterval": null}})", "FileRollingInterval"},
        {R"({"EtwLoggerConfiguration": {"EtwLogLevel": null}})", "EtwLogLevel"},
    };
    for (const auto& [configuration, culprit] : configurations) {
        ReplaceFile(LocalCache() / "commonConfig.json", configuration);
        const auto outcome = Aurisyn({"send", "Ping"});
        EXPECT_EQ(outcome.ExitCode, 3);
        EXPECT_THAT(outcome.Errors, testing::AllOf(HasSubstr("commonConfig.json"), HasSubstr(culprit)));
    }
}

TEST_F(CommandLineTest, WrongUsageIsOneLineThatNamesTheCulprit) {
    // Pairs arguments with the part of the error that must name the culprit. A misspelt command is
    // recognised also after an option and its value, while a surplus word after a valid command is
    // reported as an unexpected argument.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{}, "command"},
        {{"dance"}, "dance"},
        {{"sned", "Ping"}, "'sned' is not a command; name one of init, serve, send, device, task or status"},
        {{"--package", "Some.Package_abc", "sned"}, "'sned' is not a command"},
        {{"status", "sned"}, "The following argument was not expected: sned"},
        {{"--loud", "status"}, "--loud"},
        {{"--package", "", "status"}, "--package"},
        {{"--install", "/nowhere", "send", "Ping"}, "--install"},
        {{"init", "tablet"}, "tablet"},
        {{"init"}, "--force"},
        {{"send"}, "COMMAND"},
        {{"send", "Ping", "Lonely"}, "Lonely"},
        {{"send", "Ping", "Key=@/nowhere"}, "/nowhere"},
        {{"device", "shake", "tv"}, "shake"},
        {{"device", "plug", "toaster"}, "toaster"},
        {{"task", "laundry"}, "laundry"},
    };
    for (const auto& [arguments, culprit] : cases) {
        const auto outcome = Aurisyn(arguments);
        EXPECT_EQ(outcome.ExitCode, 2) << culprit;
        EXPECT_THAT(outcome.Errors, HasSubstr(culprit));
        // Exactly one line break means that no usage text or second message follows the error.
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
    }
}

// A folder without a machine description is accepted as long as it exists; the usage test above
// shows that a missing one is refused.
TEST_F(CommandLineTest, AnInstallFolderNeedsNoDeclarationOfItsOwn) {
    const TemporaryFolder install;
    EXPECT_EQ(Aurisyn({"--install", install.Path(), "send", "Ping"}).ExitCode, 0);
}

TEST_F(CommandLineTest, AMisspeltKeyStopsEveryCommandUntilInitReplacesTheFile) {
    Describe(R"({"endpoints": [{"id": "a", "pluged": true}]})");
    // The commands that read the machine description, with arguments that are otherwise valid, so
    // that exit code 2 can come only from the unknown key. The command init is left out because it
    // is the way to recover.
    const std::vector<std::string> commands[] = {
        {"serve"}, {"send", "Ping"}, {"device", "plug", "a"}, {"task", "update"}, {"status"}};
    for (const auto& command : commands) {
        const auto outcome = Aurisyn(command);
        EXPECT_EQ(outcome.ExitCode, 2) << command[0];
        EXPECT_THAT(outcome.Errors, HasSubstr("pluged"));
    }
    // The description already exists, so init is told with --force to overwrite it.
    EXPECT_EQ(Aurisyn({"init", "console", "--force"}).ExitCode, 0);
    EXPECT_THAT(ReadFile(Home / "machine.json"), HasSubstr("Windows.Xbox"));
    EXPECT_EQ(Aurisyn({"send", "Ping"}).ExitCode, 0);
}

TEST_F(CommandLineTest, EveryCommandHasHelpWithAnExample) {
    for (const std::string command : {"init", "serve", "send", "device", "task", "status"}) {
        const auto outcome = Aurisyn({command, "--help"});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Output, HasSubstr("Example:\n  aurisyn " + command));
    }
    // Asking for help must not create the home as a side effect, as an ordinary command does.
    EXPECT_FALSE(exists(Home));
}

// Three processes change the same file at once. If one wrote back a copy that it had read before
// another's change, that change would be missing at the end.
TEST_F(CommandLineTest, DeviceEditsKeepTheRestAndLoseNothingToEachOther) {
    Describe(R"({"endpoints": [{"plugged": false, "id": "a"}, {"id": "b", "name": "é"}], "system": {"model": "M"}})");
    {
        // The threads are joined at the end of the block, so the three edits are complete before
        // the file is read.
        std::jthread plug([this] { Aurisyn({"device", "plug", "a"}); });
        std::jthread unplug([this] { Aurisyn({"device", "unplug", "b"}); });
        Aurisyn({"device", "default", "a"});
    }
    // The text is compared with its member order: an existing key is changed in place, as
    // "plugged" of a is, while a new key goes to the end of its object. The name "é" must come
    // through unchanged.
    EXPECT_EQ(JsonValue::parse(ReadFile(Home / "machine.json")).dump(),
              R"({"endpoints":[{"plugged":true,"id":"a"},{"id":"b","name":"é","plugged":false}],)"
              R"("system":{"model":"M"},"defaultEndpoint":"a"})");
}

TEST_F(CommandLineTest, StatusOfANewHomeLeavesOutWhatWasNeverWritten) {
    Describe(
        R"({"endpoints": [{"id": "a", "format": "sonic"}, {"id": "b", "plugged": false}], "defaultEndpoint": "a"})");
    // An endpoint without a "plugged" key counts as plugged in, and one without a format as "off".
    // A missing driver is shown as null, but empty lists stay in the answer.
    EXPECT_EQ(Status().dump(), R"({"qex":null,"endpoints":[{"id":"a","plugged":true,"default":true,"format":"sonic"},)"
                               R"({"id":"b","plugged":false,"default":false,"format":"off"}],)"
                               R"("tasks":[],"toasts":[],"configurationChanges":[]})");
    // Asking for the status must not write settings or a log.
    EXPECT_TRUE(fs::is_empty(LocalCache()));
}

TEST_F(CommandLineTest, StatusShowsAPersonEachImageOnOneLine) {
    Aurisyn({"init", "monitor"});
    // Setting a profile is what fills the property store, so the status below has images to show.
    Aurisyn({"send", "SetProfile", R"(ProfileParameters={"Type":"Music"})"});

    const auto outcome = Aurisyn({"status"});

    // An image is shown by its size and its first 16 bytes in groups of four, with dots if more
    // follow; the five bytes of volaroProfile fit whole. Stored values that are not images, such
    // as false, are printed as they are.
    EXPECT_EQ(outcome.Output, "Driver: none\n"
                              "Endpoints:\n"
                              "  monitor: plugged, default, format off\n"
                              "    VORTA_FALO runtime         472 bytes  01010000 00000100 00000001 00000000 ...\n"
                              "    VORTA_FALO xbox           false\n"
                              "    VORTA_FALO_QUORM runtime    49 bytes  01000000 00010000 00000000 00010000 ...\n"
                              "    VORTA_FALO_QUORM xbox     false\n"
                              "    VORTA_TUMI runtime         512 bytes  01010000 00000100 00000001 00000000 ...\n"
                              "    VORTA_TUMI xbox           false\n"
                              "    VORTA_TUMI_QUORM runtime   849 bytes  01000000 00010000 00000000 00010101 ...\n"
                              "    VORTA_TUMI_QUORM xbox     false\n"
                              "    volaroProfile                5 bytes  01030000 00\n"
                              "  headphones: unplugged, format off\n"
                              "Tasks:\n"
                              "  DeviceWatcherTrigger:Orvex.SpatialCodecs.UpdateParametersBackgroundTask\n"
                              "  TimeTrigger:Orvex.SpatialCodecs.SendReportsBackgroundTask\n"
                              "Toasts: none\n"
                              "Configuration changes: none\n");
    // The same five bytes in Base64: "AQMAAAA=" decodes to 01 03 00 00 00.
    EXPECT_EQ(Status().at("endpoints").at(0).at("volaroProfile"), "AQMAAAA=");
}

TEST_F(CommandLineTest, DeviceSaysWhatChangedOrThatNothingDid) {
    // The steps build on each other and cannot be reordered. The chosen default is remembered
    // while it is unplugged: pulling out tv hands over to speakers, and plugging it in again
    // brings it back. Once the unplugged headset is chosen, the first plugged endpoint stands in
    // for it, so pulling out speakers leaves tv and pulling out tv leaves none.
    const std::pair<std::vector<std::string>, std::string_view> steps[] = {
        {{"device", "plug", "tv"}, "Plugged in tv.\n"},
        {{"device", "plug", "tv"}, "tv was plugged in already; nothing changed.\n"},
        {{"device", "default", "tv"}, "Made tv the default endpoint.\n"},
        {{"device", "default", "tv"}, "tv was made the default endpoint already; nothing changed.\n"},
        {{"device", "unplug", "tv"}, "Pulled out tv; the default endpoint is now speakers.\n"},
        {{"device", "unplug", "tv"}, "tv was pulled out already; nothing changed.\n"},
        {{"device", "plug", "tv"}, "Plugged in tv; it is the default endpoint now.\n"},
        {{"device", "default", "headset"}, "Made headset the default endpoint; it takes over once it is plugged in.\n"},
        {{"device", "unplug", "speakers"}, "Pulled out speakers; the default endpoint is now tv.\n"},
        {{"device", "unplug", "tv"}, "Pulled out tv; there is no default endpoint now.\n"},
    };
    for (const auto& [arguments, said] : steps) {
        const auto outcome = Aurisyn(arguments);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Output + outcome.Errors, said);
    }
    EXPECT_THAT(Aurisyn({"status"}).Output, HasSubstr("  speakers: unplugged, format off\n"
                                                      "  headset: unplugged, format off\n"
                                                      "  tv: unplugged, format off\n"));
}

// The parameter tells whether a server runs beside the commands; the results must be the same
// either way.
class TriggerCommandsTest : public ProgramFixture, public testing::WithParamInterface<bool> {};

TEST_P(TriggerCommandsTest, ReturnOnceTheTaskHasRun) {
    if (GetParam()) {
        Serve();
    }
    // A request registers the two background tasks, without which the commands below would have
    // nothing to trigger.
    Aurisyn({"send", "Ping"});
    EXPECT_EQ(Status().at("tasks").dump(),
              R"(["DeviceWatcherTrigger:Orvex.SpatialCodecs.UpdateParametersBackgroundTask",)"
              R"("TimeTrigger:Orvex.SpatialCodecs.SendReportsBackgroundTask"])");

    const auto plugged = Aurisyn({"device", "plug", "headset"});
    EXPECT_EQ(plugged.ExitCode, 0);
    EXPECT_EQ(plugged.Output, "Plugged in headset.\n");
    // The log is read at once, without waiting, so the plug command may return only after the
    // triggered task has done its work.
    EXPECT_EQ(Logged("New device connected: Headset (USB Audio)"), 1);
    EXPECT_TRUE(Status().at("endpoints").at(1).at("propertyStore").at("FALO").contains("runtime"));
    EXPECT_THAT(Aurisyn({"status"}).Output, ContainsRegex("FALO init +[0-9]+ bytes"));

    EXPECT_EQ(Aurisyn({"task", "reports"}).ExitCode, 0);
    EXPECT_EQ(Logged("SendReportsBackgroundTask finished"), 1);

    // Running the update task takes both registrations away, and the next request puts them back.
    EXPECT_EQ(Aurisyn({"task", "update"}).ExitCode, 0);
    EXPECT_EQ(Status().at("tasks").size(), 0);
    Aurisyn({"send", "Ping"});
    EXPECT_EQ(Status().at("tasks").size(), 2);
}

// The empty first argument leaves the suite without a prefix, and the lambda names the two cases
// by whether a server runs.
INSTANTIATE_TEST_SUITE_P(, TriggerCommandsTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Serving" : "Alone"; });

} // namespace
} // namespace Orvex::Testing
