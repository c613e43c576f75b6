#include "ServiceFixture.h"
#include "base/Format.h"

#include <map>

namespace Orvex::Testing {
namespace {

JsonValue SoundControl(std::string_view action, std::string_view property, std::string_view value = "{}") {
    return {
        {"Command", "SoundControl"}, {"Action", action}, {"Property", property}, {"Token", "tests"}, {"Value", value}};
}

JsonValue Ok(std::string_view value) {
    return {{"Status", "Ok"}, {"Value", value}};
}

JsonValue Refused(std::string_view why) {
    return {{"Status", "Error"}, {"Value", why}, {"Error", nullptr}};
}

struct Case {
    const char* Profile;
    const char* Action;
    const char* Property;
    const char* Value;
    JsonValue Response;
    /// The members of the current profile that are different afterwards.
    const char* Change = "{}";
};

constexpr auto MOVIE = R"({"Type":"Movie"})";
constexpr auto GAME = R"({"Type":"Game","IsPerformanceMode":true})";
constexpr auto CUSTOM = R"({"Type":"Custom1","IsSurroundVirtualizerEnabled":true,"IsVolumeLevelerEnabled":false})";
constexpr auto BARE_CUSTOM = R"({"Type":"Custom3"})";
constexpr auto EQUALIZER = R"({"CustomGainRange":192.0,"_juv20Gains":[16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                           R"("_user10Gains":[16,0,0,0,0,0,0,0,0,0]})";

class SoundControlTest : public ServiceFixture {
protected:
    static void Check(WireClient& client, std::initializer_list<Case> cases) {
        for (const auto& [profile, action, property, value, response, change] : cases) {
            SCOPED_TRACE(testing::Message() << action << ' ' << property << " to " << value << " in " << profile);
            ASSERT_THAT(client.Call(SetProfile(profile)), IsOk());
            auto expected = CurrentProfile(client);
            expected.update(JsonValue::parse(change));
            EXPECT_EQ(client.Call(SoundControl(action, property, value)), response);
            EXPECT_EQ(CurrentProfile(client), expected);
        }
    }
};

// Without a driver the current profile is exactly the one that was set.
TEST_F(SoundControlTest, EachPropertyActionAndProfile) {
    const auto notHandled = Refused("Action not handled");
    const auto customOnly = Refused("Option not available in current profile:Movie, only in Custom profiles");
    const auto gameOnly = Refused("Command avalable only in Game proflie, current proflie is Movie");
    const auto withEqualizer = Format(R"({{"CustomEqualizerSettings":{}}})", EQUALIZER);
    const auto customWithEqualizer = Format(R"({{"Type":"Custom2","CustomEqualizerSettings":{}}})", EQUALIZER);

    auto client = Start("console");
    Check(client, {
                      {MOVIE, "Set", "Profile", R"({"Type":"Voice"})", {{"Status", "OK"}}, R"({"Type":"Voice"})"},
                      {MOVIE, "Toggle", "Profile", "{}", notHandled},
                      {MOVIE, "Get", "ProfilesList", "null",
                       Ok(R"(["Game","Movie","Music","Voice","Custom1","Custom2","Custom3"])")},
                      {MOVIE, "Set", "ProfilesList", "{}", Refused("Action not allowed")},
                      {MOVIE, "get", "ProfilesList", "{}", Refused("Action not allowed")},
                      {GAME, "Get", "GameSubProfile", "{}", Refused("Gaming sku is not avalaible")},
                      {GAME, "Toggle", "GameSubProfilesList", "{}", Refused("Gaming sku is not avalaible")},

                      {GAME, "Get", "PerformanceMode", "", Ok("True")},
                      {GAME, "Set", "PerformanceMode", R"({"IsPerformanceMode":false})",
                       Ok("PerformanceMode set to False"), R"({"IsPerformanceMode":false})"},
                      {GAME, "Toggle", "PerformanceMode", "{}", Ok("Toogle changed to False"),
                       R"({"IsPerformanceMode":false})"},
                      {GAME, "Reset", "PerformanceMode", "{}", notHandled},
                      {MOVIE, "Get", "PerformanceMode", "{}", gameOnly},
                      {MOVIE, "Reset", "PerformanceMode", "{}", gameOnly},

                      {CUSTOM, "Get", "SurroundVirtualizer", "{}", Ok("True")},
                      {CUSTOM, "Set", "SurroundVirtualizer", "{}", Ok("SurroundVirtualizer set to "),
                       R"({"IsSurroundVirtualizerEnabled":null})"},
                      {CUSTOM, "Toggle", "SurroundVirtualizer", "{}", Ok("Toogle changed to False"),
                       R"({"IsSurroundVirtualizerEnabled":false})"},
                      {MOVIE, "Toggle", "SurroundVirtualizer", "{}", customOnly},

                      {CUSTOM, "Get", "VolumeLeveler", "{}", Ok("False")},
                      {CUSTOM, "Set", "VolumeLeveler", R"({"IsVolumeLevelerEnabled":true,"Type":"Game"})",
                       Ok("VolumeLeveler set to True"), R"({"IsVolumeLevelerEnabled":true})"},
                      {CUSTOM, "Toggle", "VolumeLeveler", "{}", Ok("Toogle changed to True"),
                       R"({"IsVolumeLevelerEnabled":true})"},
                      {BARE_CUSTOM, "Get", "VolumeLeveler", "{}", Ok("null")},
                      {BARE_CUSTOM, "Toggle", "VolumeLeveler", "{}", Ok("Toogle changed to ")},
                      {MOVIE, "Set", "VolumeLeveler", R"({"IsVolumeLevelerEnabled":true})", customOnly},

                      {customWithEqualizer.c_str(), "Get", "GraphicEqualizer", "{}", Ok(EQUALIZER)},
                      {MOVIE, "Get", "GraphicEqualizer", "{}", Ok("null")},
                      {CUSTOM, "Set", "GraphicEqualizer", withEqualizer.c_str(),
                       Ok(Format("GraphicEqualizer set to {}", EQUALIZER)), withEqualizer.c_str()},
                      {MOVIE, "Set", "GraphicEqualizer", withEqualizer.c_str(), customOnly},
                      {MOVIE, "Toggle", "GraphicEqualizer", "{}", notHandled},

                      {CUSTOM, "Get", "volumeleveler", "{}", {{"Status", "ERROR"}, {"ERROR", "Unknown Property"}}},
                  });
    EXPECT_EQ(client.Call(SoundControl("Get", "Profile")), client.Call({{"Command", "GetProfile"}}));
    EXPECT_THAT(client.Call(SoundControl("Set", "VolumeLeveler", "null")), IsErrorWith("is absent"));
    EXPECT_THAT(client.Call(SoundControl("Set", "Profile", R"({"Type":"None"})")), IsErrorWith("has no preset"));
}

TEST_F(SoundControlTest, OverlappingChangesAddUp) {
    constexpr int TOGGLES = 7;
    auto client = Start("laptop");
    ASSERT_THAT(client.Call(SetProfile(CUSTOM)), IsOk());
    for (int toggle = 0; toggle < TOGGLES; ++toggle) {
        client.Post(SoundControl("Toggle", "SurroundVirtualizer"));
    }
    client.Post(SoundControl("Set", "VolumeLeveler", R"({"IsVolumeLevelerEnabled":true})"));

    std::map<std::string, int> answers;
    for (int answer = 0; answer < TOGGLES + 1; ++answer) {
        ++answers[client.Receive()["message"]["Value"].get<std::string>()];
    }
    EXPECT_EQ(answers["Toogle changed to False"], 4);
    EXPECT_EQ(answers["Toogle changed to True"], 3);
    const auto profile = CurrentProfile(client);
    EXPECT_EQ(profile["IsSurroundVirtualizerEnabled"], false);
    EXPECT_EQ(profile["IsVolumeLevelerEnabled"], true);
}

TEST_F(SoundControlTest, AChangeThatWaitsForTheSiblingLetsOtherRequestsThrough) {
    auto client = Start("monitor", [](JsonValue& machine) { machine["packages"] = {RETAIL_FAMILY}; });
    const auto sibling = Play(RETAIL_FAMILY, ScriptedPeer::Answering([&](const JsonValue& message) -> JsonValue {
                                  if (message["Command"] != "GetProfile") {
                                      return {{"Status", "OK"}};
                                  }
                                  auto back = Connect();
                                  CurrentProfile(back);
                                  EXPECT_EQ(back.Call(SoundControl("Get", "GraphicEqualizer")), Ok("null"));
                                  return {{"ProfileParameters", CUSTOM}, {"Status", "OK"}};
                              }));
    EXPECT_EQ(client.Call(SoundControl("Toggle", "VolumeLeveler")), Ok("Toogle changed to True"));
}

TEST_F(SoundControlTest, TheGamingEditionHasSubProfiles) {
    auto client = Start("gaming-pc");
    Check(client, {
                      {GAME, "Get", "GameSubProfilesList", "{}", Ok(R"(["Fps","Racing","Rpg","Rts"])")},
                      {GAME, "Set", "GameSubProfilesList", "{}", Refused("Action not handled")},
                      {GAME, "Toggle", "GameSubProfile", "{}", Refused("Action not handled")},
                      {GAME, "Set", "GameSubProfile", R"({"GamingSubProfile":"Rts"})", Ok("GameSubProfile set to Rts"),
                       R"({"GamingSubProfile":"Rts"})"},
                  });
    EXPECT_EQ(client.Call(SoundControl("Get", "GameSubProfile")), client.Call({{"Command", "GetProfile"}}));
}

TEST_F(SoundControlTest, TheOtherGamingEditionHasNone) {
    auto client = Start("gaming-pc", [](JsonValue& machine) { machine["qex"]["sku"] = "OrvexVolaroForGaming"; });
    EXPECT_EQ(client.Call(SoundControl("Get", "GameSubProfilesList")), Refused("Gaming sku is not avalaible"));
}

} // namespace
} // namespace Orvex::Testing
