#include "ServiceFixture.h"

namespace Orvex::Testing {
namespace {

/// A PC without a driver, whose TV refuses the built-in-speaker format.
constexpr auto BOTH_PRODUCTS = R"({
    "packages": ["OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha", "OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha"],
    "endpoints": [{"id": "tv", "formFactor": "DigitalAudioDisplayDevice", "refuses": ["speakers"]}],
    "defaultEndpoint": "tv"})";

JsonValue CodecError(const JsonValue& text) {
    return {{"Status", "Error"}, {"Error", text}};
}

class SiblingTest : public ServiceFixture {
protected:
    void SetUp() override {
        Describe(BOTH_PRODUCTS);
        Serve();
    }

    /// The answer to a SetCodec that cannot be served here, with such a sibling.
    JsonValue ForwardTo(ScriptedPeer::Script script) {
        const auto sibling = Play(RETAIL_FAMILY, std::move(script));
        return Connect().Call(SetCodec("tv", SPEAKERS));
    }
};

TEST_F(SiblingTest, SetCodecIsForwardedOnceAndNeverBack) {
    Serve(RETAIL_FAMILY);
    std::size_t expected = 0;
    for (const auto first : {OEM_FAMILY, RETAIL_FAMILY}) {
        EXPECT_EQ(Connect(first).Call(SetCodec("tv", SPEAKERS)), CodecError("NotSupportedOnAudioEndpoint"));
        ++expected;
        EXPECT_EQ(Logged("Request received: SetCodec", OEM_FAMILY), expected);
        EXPECT_EQ(Logged("Request received: SetCodec", RETAIL_FAMILY), expected);
    }
}

TEST_F(SiblingTest, TheProfileIsFetchedOnceAndPushedOnEverySet) {
    Serve(RETAIL_FAMILY);
    auto oem = Connect();
    auto retail = Connect(RETAIL_FAMILY);

    // At their first read each asks the other, and neither may wait for itself.
    EXPECT_EQ(CurrentProfile(oem)["Type"], "Game");
    const auto fetches = Logged("Request received: GetProfile", RETAIL_FAMILY);
    EXPECT_EQ(fetches, 1);
    CurrentProfile(oem);
    EXPECT_EQ(Logged("Request received: GetProfile", RETAIL_FAMILY), fetches);

    for (const std::string type : {"Music", "Voice"}) {
        ASSERT_THAT(oem.Call(SetProfile(R"({"Type":")" + type + R"("})")), IsOk());
        EXPECT_TRUE(Eventually([&] { return CurrentProfile(retail)["Type"] == type; }));
    }
    ASSERT_THAT(retail.Call(SetProfile(R"({"Type":"Movie"})")), IsOk());
    EXPECT_TRUE(Eventually([&] { return CurrentProfile(oem)["Type"] == "Movie"; }));
    EXPECT_EQ(Logged("Request received: SyncProfile", RETAIL_FAMILY), 2);
    EXPECT_EQ(Logged("Request received: SyncProfile", OEM_FAMILY), 1);
}

TEST_F(SiblingTest, ANewInstallationTakesTheSiblingsProfileOver) {
    const auto sibling =
        Play(RETAIL_FAMILY, ScriptedPeer::Always({{"ProfileParameters", R"({"Type":"Voice"})"}, {"Status", "OK"}}));
    auto client = Connect();
    EXPECT_EQ(CurrentProfile(client)["Type"], "Voice");
}

TEST_F(SiblingTest, TheForwardNamesTheEndpointThatWasActive) {
    const auto sibling = Play(RETAIL_FAMILY, ScriptedPeer::Always({{"Status", "Ok"}}));
    EXPECT_THAT(Connect().Call(SetCodec("", SPEAKERS)), IsJson(R"({"Status":"Ok"})"));
    EXPECT_THAT(sibling.Messages(), testing::ElementsAre(SetCodec("tv", SPEAKERS)));
    EXPECT_THAT(sibling.Openings(), testing::ElementsAre(JsonValue{{"open", RETAIL_SERVICE}, {"caller", OEM_FAMILY}}));
}

TEST_F(SiblingTest, AnAbsentOrSenselessSiblingCostsAnErrorAtMost) {
    auto client = Connect();
    EXPECT_EQ(client.Call(SetCodec("tv", SPEAKERS)), CodecError("Connecting to app service failed"));
    EXPECT_EQ(ForwardTo(ScriptedPeer::Always({{"Status", "Error"}, {"Error", "No licence"}})),
              CodecError("No licence"));
    EXPECT_EQ(ForwardTo(ScriptedPeer::Always({{"Status", "OK"}})), CodecError(nullptr));
    EXPECT_THAT(ForwardTo(ScriptedPeer::Always({{"Weather", "fine"}})), IsErrorWith("PropertySetConversionException"));

    const auto sibling = Play(RETAIL_FAMILY, ScriptedPeer::Saying("}{ nonsense"));
    EXPECT_EQ(client.Call(SetCodec("tv", SPEAKERS))["Status"], "Error");
    EXPECT_EQ(CurrentProfile(client)["Type"], "Game");
    EXPECT_THAT(client.Call(SetProfile(R"({"Type":"Music"})")), IsOk());
}

TEST_F(SiblingTest, ASilentSiblingHoldsUpOnlyTheRequestThatWaitsForIt) {
    const auto sibling = Play(RETAIL_FAMILY, ScriptedPeer::Silent());
    auto waiting = Connect();
    waiting.Post(SetCodec("tv", SPEAKERS));
    EXPECT_EQ(Connect().Call({{"Command", "Ping"}})["Result"], "Pong");
    EXPECT_EQ(Logged("failed with status"), 0);
    EXPECT_EQ(waiting.Receive()["message"],
              CodecError("Forward message to app service com.OrvexLaboratories.Aurisyn. of "
                         "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha failed with status Failure"));
}

} // namespace
} // namespace Orvex::Testing
