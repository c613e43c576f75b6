#include "ServiceFixture.h"

namespace Orvex::Testing {
namespace {

constexpr auto WATCHER_TASK = "DeviceWatcherTrigger:Orvex.SpatialCodecs.UpdateParametersBackgroundTask";
constexpr auto REPORT_TASK = "TimeTrigger:Orvex.SpatialCodecs.SendReportsBackgroundTask";
const JsonValue PING{{"Command", "Ping"}};

class BackgroundTaskTest : public ServiceFixture {
protected:
    void Plug(const std::string& id) const {
        ASSERT_EQ(Aurisyn({"device", "plug", id}).ExitCode, 0);
        ASSERT_TRUE(Eventually([&] { return Logged("Deferral complete") > 0; }));
    }

    /// The renderers that have a run-time record in the endpoint's property store. A spatial one has both records.
    std::vector<std::string> Renderers(std::string_view id) const {
        std::vector<std::string> renderers;
        const auto store = Endpoint(id).value("propertyStore", JsonValue::object());
        for (const auto& [renderer, records] : store.items()) {
            EXPECT_TRUE(records.contains("runtime") && (records.contains("init") || renderer == "GRESK")) << store;
            renderers.push_back(renderer);
        }
        return renderers;
    }
};

TEST_F(BackgroundTaskTest, APluggedDeviceGetsItsRecords) {
    auto client = Start("laptop");
    CallAndSettle(client, PING);
    Plug("headset");
    EXPECT_THAT(Renderers("headset"), testing::Contains("FALO"));
    EXPECT_THAT(Renderers("speakers"), testing::IsEmpty());
}

TEST_F(BackgroundTaskTest, ARecentDriverIsLeftToWriteTheSpatialRecords) {
    auto client = Start("laptop", [](JsonValue& machine) { machine["qex"]["version"] = "3.30900.0.0"; });
    CallAndSettle(client, PING);
    Plug("tv");
    EXPECT_EQ(Logged("qexHandlesParams = True for endpoint TV"), 1);
    EXPECT_THAT(Renderers("tv"), testing::Each("GRESK"));

    // But only while it runs.
    EditMachine([](JsonValue& machine) { machine["qex"]["running"] = false; });
    Plug("headset");
    EXPECT_THAT(Renderers("headset"), testing::Contains("FALO"));
}

TEST_F(BackgroundTaskTest, AConsoleWritesForTheEndpointInUseWhateverWasPlugged) {
    auto client = Start("console", [](JsonValue& machine) { machine["endpoints"][1]["formFactor"] = "Speakers"; });
    CallAndSettle(client, PING);
    Plug("headset");
    EXPECT_THAT(Renderers("tv"), testing::UnorderedElementsAre("FALO", "GRESK"));
    EXPECT_THAT(Renderers("headset"), testing::IsEmpty());
}

TEST_F(BackgroundTaskTest, OnceTheRetailProductIsInstalledTheTaskStepsDown) {
    auto client = Start("laptop");
    CallAndSettle(client, PING);
    EditMachine([](JsonValue& machine) { machine["packages"] = {RETAIL_FAMILY}; });
    Plug("headset");
    EXPECT_THAT(Renderers("headset"), testing::IsEmpty());
    CallAndSettle(client, PING);
    EXPECT_EQ(Status()["tasks"], JsonValue::array({REPORT_TASK}));
}

TEST_F(BackgroundTaskTest, WithoutPropertyStoresOnlyTheReportIsRegistered) {
    auto client = Start("laptop", [](JsonValue& machine) { machine["system"]["zorp"] = false; });
    CallAndSettle(client, PING);
    EXPECT_EQ(Status()["tasks"], JsonValue::array({REPORT_TASK}));
}

TEST_F(BackgroundTaskTest, AnUpdateClearsTheRegistrationsAndTheNextRequestRestoresThem) {
    const auto both = JsonValue::array({WATCHER_TASK, REPORT_TASK});
    auto client = Start("laptop");
    CallAndSettle(client, PING);
    EXPECT_EQ(Status()["tasks"], both);

    ASSERT_EQ(Aurisyn({"task", "update"}).ExitCode, 0);
    EXPECT_EQ(Status()["tasks"], JsonValue::array());
    EXPECT_THAT(ReadFile(LocalCache() / "settings.json"),
                testing::Not(testing::HasSubstr("OneTimeEnablementRequired_2")));

    CallAndSettle(client, PING);
    EXPECT_EQ(Status()["tasks"], both);
}

} // namespace
} // namespace Orvex::Testing
