/*
 * Runs the service against a machine description on disk and changes that description while the
 * service watches it. Each test starts from an example, saves an edit, and polls the log or the
 * status until the change shows. Where an edit moves the default endpoint, the log tells which one
 * is now active.
 */
#include "ServiceFixture.h"

#include <fstream>

namespace Orvex::Testing {
namespace {

namespace fs = std::filesystem;

class HotPlugTest : public ServiceFixture {
protected:
    /// Serves an example with the module running and its task registered.
    WireClient StartWatching(std::string_view example, FunctionRef<void(JsonValue&)> edit = [](JsonValue&) {}) {
        auto client = Start(example, edit);
        // Settling makes sure that the work following the first response is over before a test
        // edits anything.
        CallAndSettle(client, {{"Command", "Ping"}});
        return client;
    }

    bool BecomesActive(std::string_view id) const {
        return Eventually([&] {
            // Only the last such label counts, since earlier ones name endpoints that were active
            // before. The text right after it must begin with `id`.
            constexpr std::string_view LABEL = "\tId: ";
            const auto log = LogText();
            const auto last = log.rfind(LABEL);
            return last != std::string::npos && log.compare(last + LABEL.size(), id.size(), id) == 0;
        });
    }
};

TEST_F(HotPlugTest, AnEditIsNoticedHoweverItIsSaved) {
    const auto file = Home / "machine.json";
    const auto elsewhere = Home / "elsewhere" / "console.json";
    // Order matters: the fourth way turns the file into a link, and the fifth writes only to that
    // link's target.
    const std::function<void(const JsonValue&)> ways[] = {
        [&](const JsonValue& machine) { std::ofstream(file) << machine; },
        [&](const JsonValue& machine) { Describe(machine.dump()); },
        [&](const JsonValue& machine) {
            fs::remove(file);
            std::ofstream(file) << machine;
        },
        [&](const JsonValue& machine) {
            fs::create_directory(elsewhere.parent_path());
            std::ofstream(elsewhere) << machine;
            fs::remove(file);
            fs::create_symlink(elsewhere, file);
        },
        [&](const JsonValue& machine) { std::ofstream(elsewhere) << machine; },
    };

    StartWatching("console");
    auto machine = JsonValue::parse(ExampleMachine("console"));
    bool isPlugged = false;
    for (const auto& save : ways) {
        // Flipping each time makes a missed edit visible: the runs expect headset, tv, headset,
        // tv, headset, so a stale log never matches.
        isPlugged = !isPlugged;
        machine["endpoints"][1]["plugged"] = isPlugged;
        save(machine);
        ASSERT_TRUE(BecomesActive(isPlugged ? "headset" : "tv")) << "way " << &save - ways;
    }
}

TEST_F(HotPlugTest, AnotherDisplayOnAPluggedOutputGetsItsRecords) {
    StartWatching("monitor", [](JsonValue& machine) { machine["displays"][0]["hardwareIds"] = {"MONITOR\\ABC0001"}; });
    // Restores the example's own display, so only the hardware ID differs from the start.
    Describe(ExampleMachine("monitor"));
    EXPECT_TRUE(Eventually([&] { return Endpoint("monitor").contains("propertyStore"); }));
}

TEST_F(HotPlugTest, DeletingTheDefaultEndpointFailsNoRequestAndPromotesAnother) {
    auto client = StartWatching("gaming-pc", [](JsonValue& machine) { machine["defaultEndpoint"] = "headset"; });
    ASSERT_TRUE(BecomesActive("headset"));

    EditMachine([](JsonValue& machine) { machine["endpoints"].erase(1); });
    // Sent without waiting for the edit to be noticed, so the request meets a default endpoint
    // that has just gone.
    EXPECT_THAT(Connect().Call(SetProfile(R"({"Type":"Music"})")), IsOk());
    EXPECT_TRUE(BecomesActive("speakers"));
}

} // namespace
} // namespace Orvex::Testing
