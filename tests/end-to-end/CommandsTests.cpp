/*
 * Sends requests to a running service and checks its answers, along with what they leave in the
 * settings, the driver, the property stores and the log. Start launches the service for a named
 * example machine, which a callback may edit first, and gives back a connected client. The tests
 * then send requests through the client and read the machine's state with Status and Endpoint.
 * State carries over from request to request within a test, so many checks depend on what was sent
 * before them.
 */
#include "ServiceFixture.h"

namespace Orvex::Testing {
namespace {

using testing::ElementsAre;

// Keeps the keys in the order of the message, which lets ElementsAre check the order as well as
// the names.
std::vector<std::string> KeysOf(const JsonValue& message) {
    std::vector<std::string> keys;
    for (const auto& entry : message.items()) {
        keys.push_back(entry.key());
    }
    return keys;
}

// The parameters travel as JSON text inside a string, not as a nested object, so a case can also
// send text that does not parse.
JsonValue SetTestParameters(std::string_view key, std::string_view json) {
    return {{"Command", "SetTestProfileParameters"}, {"MediaCodecName", HEADPHONES}, {key, json}};
}

JsonValue GetConfigurations(std::string_view codec) {
    return {{"Command", "GetConfigurations"}, {"MediaCodecName", codec}};
}

// The test unpacks the members by position, so their order must match both the structured binding
// and the values listed below.
struct Example {
    const char* Name;
    const char* DefaultEndpoint;
    // The profile type that is in force before a request has set one.
    const char* FirstProfile;
};

class EveryMachineTest : public ServiceFixture, public testing::WithParamInterface<Example> {};

INSTANTIATE_TEST_SUITE_P(Examples, EveryMachineTest,
                         testing::Values(Example{"laptop", "speakers", "Dynamic"},
                                         Example{"gaming-pc", "speakers", "Game"},
                                         Example{"monitor", "monitor", "Game"}, Example{"console", "tv", "Game"}));

// Besides the eight commands named here or through GetConfigurations and SetCodec, CurrentProfile
// and GetRuntimeParameters add the other two.
TEST_P(EveryMachineTest, AllTenCommandsAreAnswered) {
    const auto [name, endpoint, firstProfile] = GetParam();
    auto client = Start(name);

    EXPECT_THAT(client.Call({{"Command", "Ping"}, {"DeviceID", 1}}), IsJson(R"({"Status":"OK","Result":"Pong"})"));
    EXPECT_THAT(client.Call({{"Command", "GetVersion"}}).dump(),
                testing::ContainsRegex(R"("AppVersion":"[0-9.]+","Status":"OK")"));
    // This has to come before SyncProfile and SetProfile, since both replace the stored profile.
    EXPECT_EQ(CurrentProfile(client)["Type"], firstProfile);
    EXPECT_THAT(client.Call({{"Command", "SyncProfile"}, {"ProfileParameters", R"({"Type":"Voice"})"}}), IsOk());
    EXPECT_THAT(client.Call(SetProfile(R"({"Type":"Music","IntelligentEqualizerType":"Warm"})")), IsOk());
    EXPECT_EQ(CurrentProfile(client)["IntelligentEqualizerType"], "Warm");
    EXPECT_THAT(client.Call({{"Command", "SetTestProfileParameters"}, {"MediaCodecName", SPEAKERS}}), IsOk());
    // SoundControl and SetCodec spell their status "Ok", where the other commands say "OK"; the
    // comparison is exact.
    EXPECT_EQ(client.Call({{"Command", "SoundControl"},
                           {"Action", "Get"},
                           {"Property", "ProfilesList"},
                           {"Token", ""},
                           {"Value", "{}"}})["Status"],
              "Ok");

    for (const auto* codec : {HEADPHONES, SPEAKERS}) {
        EXPECT_THAT(
            KeysOf(client.Call(GetConfigurations(codec))),
            ElementsAre("Status", "MediaCodecName", "falo_v2_1_1_init_time_params", "falo_v2_1_1_run_time_params"));
        auto images = CallAndSettle(client, GetRuntimeParameters(endpoint, codec));
        EXPECT_EQ(images["AudioRendererId"], endpoint);
        EXPECT_EQ(images["MediaCodecName"], codec);
        // The keys are std::string so that "_size" can be appended. That member holds the number
        // of decoded bytes, not the length of the Base64 text.
        for (const std::string key : {"falo_v2_1_1_init_time_params", "falo_v2_1_1_run_time_params"}) {
            EXPECT_EQ(images[key + "_size"], ParseBase64(images[key]["bytes"].get<std::string>()).value().size());
        }
    }

    // An empty id makes SetCodec act on the default endpoint, as the next line confirms.
    EXPECT_THAT(client.Call(SetCodec("", SONIC)), IsJson(R"({"Status":"Ok"})"));
    EXPECT_EQ(Endpoint(endpoint)["format"], "sonic");
    // None of the commands above may have logged an error, even if its answer was fine.
    EXPECT_EQ(Logged("][ERR]["), 0) << LogText();
}

using CommandsTest = ServiceFixture;

TEST_F(CommandsTest, ABadRequestIsAnsweredWithWhatIsWrong) {
    // Pairs a request with a part of its error. Commands are matched by letter case, so "ping" is
    // unknown; an empty or null command is reported with its parameters, and a number fails the
    // cast. SyncProfile does not accept "Value" in place of "ProfileParameters", although
    // SetProfile does. Three subgains are the limit, so the list of four is refused with both
    // numbers in the text.
    const std::pair<JsonValue, const char*> cases[] = {
        {{{"Command", "ping"}}, "Unknown Command: ping"},
        {{{"Command", ""}, {"DeviceID", "tv"}}, "Invalid parameters:  Command:, DeviceID:tv, MediaCodecName:"},
        {{{"Command", nullptr}}, "Invalid parameters:  Command:, DeviceID:, MediaCodecName:"},
        {{{"Command", 7}}, "InvalidCastException"},
        {{{"Command", "GetConfigurations"}}, "Invalid parameters:  Command:GetConfigurations, "},
        {{{"Command", "SetTestProfileParameters"}}, "Invalid parameters:  Command:SetTestProfileParameters, "},
        {GetRuntimeParameters("tv", ""), "Invalid parameters:  Command:GetRuntimeParameters, "},
        {GetConfigurations(SONIC), "Not supported codec Windows Sonic"},
        {GetRuntimeParameters("", SONIC), "Not supported codec: Windows Sonic"},
        {GetRuntimeParameters("", "nonsense"), "Not supported codec: Unknown"},
        {{{"Command", "SetProfile"}}, "Invalid property set for convertion to app service response"},
        {SetProfile("{"), "PropertySetConversionException"},
        {{{"Command", "SyncProfile"}, {"Value", "{}"}}, "PropertySetConversionException"},
        {{{"Command", "SetCodec"}, {"DeviceID", ""}, {"MediaCodecName", SONIC}}, "Token"},
        {{{"Command", "SoundControl"}, {"Action", "Get"}, {"Property", "Profile"}, {"Token", ""}}, "Value"},
        {SetTestParameters("RunTimeParams", R"({"bass":1})"), "SetParameters JSON deserialization error: "},
        {SetTestParameters("InitTimeParams", R"({"mode":[]})"), "SetParameters JSON deserialization error: "},
        {SetTestParameters("RunTimeParams", R"({"virtual_bass_subgains":{"subgains":[1,2,3,4]}})"),
         "SetParameters JSON deserialization error: Virtual Bass Subgains can have at most 3, received 4 "},
        {SetTestParameters("InitTimeParams", "{"), "JsonReaderException"},
    };
    // One service takes the whole table, so a refused request must leave it able to answer the
    // next.
    auto client = Start("laptop");
    for (const auto& [request, error] : cases) {
        EXPECT_THAT(client.Call(request), IsErrorWith(error)) << request;
    }
    // The table has a single SetCodec request, the one without a Token, and it is tracked once.
    EXPECT_EQ(Logged("[AppCenter] SetCodecInvalid"), 1);
    EXPECT_THAT(client.Call(SetCodec("gone", SONIC)),
                IsJson(R"({"Status":"Error","Error":"Could not find endpoint with ID gone"})"));
}

TEST_F(CommandsTest, AMessageWithoutACommandGetsNoResponse) {
    auto client = Start("laptop");
    // Without the "Command" key there is no message to return, so the raw reply is received
    // instead of using Call. A command that is present but null does get an error message, as the
    // table above shows.
    client.Post({{"DeviceID", "speakers"}});
    EXPECT_THAT(client.Receive(), IsJson(R"({"id":1,"status":"Failure"})"));
    EXPECT_EQ(Logged("[AppCenter] Exception in _onRequestReceived"), 1);
    // The failure must not end the connection.
    EXPECT_EQ(client.Call({{"Command", "Ping"}})["Result"], "Pong");
}

TEST_F(CommandsTest, AProfileWithoutAPresetIsRefusedAndChangesNothing) {
    auto client = Start("console");
    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Voice"})")), IsOk());
    // Test only switches the test mode on and leaves Voice as the stored profile, so the state to
    // be preserved has two parts.
    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Test"})")), IsOk());
    const auto before = client.Call({{"Command", "GetProfile"}});

    for (const auto* command : {"SetProfile", "SyncProfile"}) {
        // These are the JSON value null, an empty text, a type that has no preset, and numbers
        // that name no type or equalizer.
        for (const auto* profile :
             {"null", "", R"({"Type":"None"})", R"({"Type":4})", R"({"IntelligentEqualizerType":9})"}) {
            EXPECT_THAT(client.Call({{"Command", command}, {"ProfileParameters", profile}}),
                        IsErrorWith("ArgumentException"))
                << command << profile;
        }
    }
    // SyncProfile refuses the Test type that SetProfile accepted above.
    EXPECT_THAT(client.Call({{"Command", "SyncProfile"}, {"ProfileParameters", R"({"Type":"Test"})"}}),
                IsErrorWith("Test has no preset"));
    EXPECT_EQ(client.Call({{"Command", "GetProfile"}}), before);
    // Equality alone would also hold if both answers were wrong, so the stored type is checked by
    // name.
    EXPECT_EQ(Embedded(before["ProfileParameters"])["Type"], "Voice");
}

TEST_F(CommandsTest, SetProfileReachesTheDriverAndTheRecordsWhileSyncProfileOnlyStores) {
    auto client = Start("gaming-pc");
    ASSERT_THAT(client.Call({{"Command", "SetProfile"}, {"Value", R"({"Type":"Music"})"}}), IsOk());
    // Taken after Music is set, these copies are what SyncProfile must leave as they are.
    const auto music = Endpoint("speakers");
    const auto driver = Status()["qex"];
    EXPECT_EQ(driver["profile"], 1);

    ASSERT_THAT(client.Call({{"Command", "SyncProfile"}, {"ProfileParameters", R"({"Type":"Voice"})"}}), IsOk());
    // Shows that the profile was stored, so the unchanged driver and endpoint below do not merely
    // mean that nothing happened.
    EXPECT_THAT(ReadFile(LocalCache() / "settings.json"), testing::HasSubstr("Voice"));
    EXPECT_EQ(Status()["qex"], driver);
    EXPECT_EQ(Endpoint("speakers"), music);

    // Voice is already in the settings by now, yet SetProfile must still pass it on to the driver,
    // whose number goes from 1 to 3.
    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Voice"})")), IsOk());
    EXPECT_EQ(Status()["qex"]["profile"], 3);
    EXPECT_NE(Endpoint("speakers")["propertyStore"], music["propertyStore"]);
}

TEST_F(CommandsTest, ARequestThatNamesNoEndpointIsToldApartFromOneThatNamesAnEmptyId) {
    auto client = Start("laptop");
    // Counts the tracked failures to find an endpoint by how the log writes the id: "null" if the
    // request had no DeviceID, "empty" if it was an empty text.
    const auto tracked = [&](const std::string& id) {
        return Logged("[AppCenter] Could not get audio endpoint\n\tID: " + id);
    };
    const std::pair<JsonValue, std::string> cases[] = {
        {GetConfigurations(HEADPHONES), "null"},
        {{{"Command", "GetRuntimeParameters"}, {"MediaCodecName", SPEAKERS}}, "null"},
        {{{"Command", "GetConfigurations"}, {"DeviceID", ""}, {"MediaCodecName", SPEAKERS}}, "empty"},
        {GetRuntimeParameters("", HEADPHONES), "empty"},
    };
    for (const auto& [request, id] : cases) {
        const auto other = id == "null" ? "empty" : "null";
        // The log grows over the whole loop, so each case is judged by the change from the counts
        // taken here.
        const auto before = std::pair(tracked(id), tracked(other));
        EXPECT_EQ(CallAndSettle(client, request)["Status"], "OK") << request;
        // Asks for growth rather than an exact number, while the other spelling must not appear
        // even once more.
        EXPECT_GT(tracked(id), before.first) << request;
        EXPECT_EQ(tracked(other), before.second) << request;
    }
}

TEST_F(CommandsTest, TheHomeTheaterRendererHasNoInitTimeRecord) {
    auto client = Start("laptop");
    // The init time record is an empty object here; in the runtime answer below it is an image of
    // no bytes with size 0. The run time image "AAEA" decodes to 00 01 00, hence its size of 3.
    EXPECT_EQ(client.Call(GetConfigurations(HOME_THEATER))["gresk_v1_0_0_init_time_params"], "{}");
    // The subtype is matched in any letter case, and comes back as the platform spells it.
    EXPECT_THAT(
        client.Call(
            {{"Command", "GetRuntimeParameters"}, {"MediaCodecName", "{a0d10002-5e7a-4c1b-9f30-6f7276657802}"}}),
        IsJson(R"({"Status":"OK","AudioRendererId":null,"MediaCodecName":"{A0D10002-5E7A-4C1B-9F30-6F7276657802}",
                           "gresk_v1_0_0_init_time_params":{"bytes":""},"gresk_v1_0_0_init_time_params_size":0,
                           "gresk_v1_0_0_run_time_params":{"bytes":"AAEA"},"gresk_v1_0_0_run_time_params_size":3})"));
}

TEST_F(CommandsTest, TestRecordsAreHeardFromTheTestProfileUntilAnotherIsSet) {
    auto client = Start("laptop", [](JsonValue& machine) {
        machine["system"]["zorp"] = false;
        machine["endpoints"][0]["format"] = "headphones";
    });
    // Asks the service anew at each call, so it shows the value that is in force at that moment.
    const auto pregain = [&] {
        return Embedded(client.Call(GetConfigurations(HEADPHONES))["falo_v2_1_1_run_time_params"])["pregain"];
    };

    ASSERT_THAT(client.Call(SetTestParameters("RunTimeParams", R"({"pregain":-123})")), IsOk());
    // The new record is announced for its codec at once, although the next line shows that it is
    // not in use yet.
    EXPECT_EQ(Status()["configurationChanges"], JsonValue::array({HEADPHONES}));
    EXPECT_NE(pregain(), -123);

    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Test"})")), IsOk());
    // The "TestMode" member is in the answer only while the mode is on; after Movie is set it is
    // gone again.
    EXPECT_THAT(KeysOf(client.Call({{"Command", "GetProfile"}})),
                ElementsAre("ProfileParameters", "Status", "TestMode"));
    // The test mode lies over the stored profile without replacing it, so the laptop still reports
    // its first one.
    EXPECT_EQ(CurrentProfile(client)["Type"], "Dynamic");
    EXPECT_EQ(pregain(), -123);

    ASSERT_THAT(client.Call(SetProfile(R"({"Type":"Movie"})")), IsOk());
    EXPECT_THAT(KeysOf(client.Call({{"Command", "GetProfile"}})), ElementsAre("ProfileParameters", "Status"));
    EXPECT_NE(pregain(), -123);
}

TEST_F(CommandsTest, OnlyARenderersRequestForTheSuitableCodecEnablesItAndOnlyOnce) {
    auto client = Start("laptop");
    // Sends the request and then reads the format, so each line below shows the effect of one
    // request on the speakers.
    const auto formatAfter = [&](const JsonValue& request) {
        CallAndSettle(client, request);
        return Endpoint("speakers")["format"];
    };
    const auto* off = "{00000000-0000-0000-0000-000000000000}";

    // The refusals come first: a codec that does not suit the speakers, a request that names no
    // endpoint, and GetConfigurations, which does not enable a codec even with the right id and
    // codec.
    EXPECT_EQ(formatAfter(GetRuntimeParameters("speakers", HEADPHONES)), "off");
    EXPECT_EQ(formatAfter(GetRuntimeParameters("", SPEAKERS)), "off");
    EXPECT_EQ(formatAfter({{"Command", "GetConfigurations"}, {"DeviceID", "speakers"}, {"MediaCodecName", SPEAKERS}}),
              "off");
    EXPECT_EQ(formatAfter(GetRuntimeParameters("speakers", SPEAKERS)), "speakers");
    EXPECT_EQ(formatAfter(SetCodec("speakers", off)), "off");
    // The same request enabled the codec two steps earlier. Now it must not undo the switch to
    // off.
    EXPECT_EQ(formatAfter(GetRuntimeParameters("speakers", SPEAKERS)), "off");
}

TEST_F(CommandsTest, APartnerHeadsetIsReportedOnceARequestNamesIt) {
    // Makes the headset, second in the laptop's list, plugged in and the default, so it is the
    // endpoint in use throughout.
    auto client = Start("laptop", [](JsonValue& machine) {
        machine["endpoints"][1]["plugged"] = true;
        machine["defaultEndpoint"] = "headset";
    });
    const auto configurationsFor = [](std::string_view deviceId) -> JsonValue {
        return {{"Command", "GetConfigurations"}, {"DeviceID", deviceId}, {"MediaCodecName", HEADPHONES}};
    };
    const auto reports = [&] { return Logged("[AppCenter] New OEM device activated"); };

    // The headset is in use, but these requests name no endpoint.
    CallAndSettle(client, {{"Command", "GetConfigurations"}, {"MediaCodecName", HEADPHONES}});
    CallAndSettle(client, configurationsFor(""));
    EXPECT_EQ(reports(), 0);

    // Naming another endpoint does not report the headset either, even though it is the default.
    CallAndSettle(client, configurationsFor("speakers"));
    EXPECT_EQ(reports(), 0);
    CallAndSettle(client, configurationsFor("headset"));
    // The repeat is deliberate: the count must stay at one, and the key checked in the settings
    // below records the headset by its vendor and product ids.
    CallAndSettle(client, configurationsFor("headset"));
    EXPECT_EQ(reports(), 1);
    EXPECT_THAT(ReadFile(LocalCache() / "settings.json"), testing::HasSubstr(R"("OemHeadset_VID_3285&PID_0A96")"));
}

} // namespace
} // namespace Orvex::Testing
