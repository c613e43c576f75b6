/*
 * Follows partner headsets and controllers from the machine description to the model that the
 * helper reports. Each test starts a described machine, on which endpoint and gamepad ids are
 * matched against the device table, and then checks the models, the log lines or the stored
 * settings. Several tests change the machine while it runs, to show when a remembered answer has
 * to be given up. Log counts stand in for internal state, such as whether a lookup came from the
 * cache.
 */
#include "Orvex.Common/OemPeripheralDevices/PeripheralFixture.h"
#include "base/Files.h"
#include "platform/Gamepads.h"

#include <thread>

namespace Orvex::Common::OemPeripheralDevices {
namespace {

using namespace std::chrono_literals;
using AudioConfiguration::EndpointModelId;
using Storage::StorageType;
using testing::ElementsAre;

std::vector<std::string> NamesOf(const OemDeviceModels& models) {
    std::vector<std::string> names;
    for (const auto& model : models) {
        names.push_back(model->DisplayName());
    }
    return names;
}

class OemPeripheralTest : public PeripheralFixture {
protected:
    // Takes the same route as a caller: the endpoint manager turns the id into an endpoint, and
    // the helper finds its model. A null model becomes "none", so that tests can compare plain
    // text.
    static std::string ModelOf(std::string_view endpointId) {
        const auto endpoints = DependencyManager::Resolve<AudioConfiguration::IAudioEndpointManager>();
        const auto model = Peripherals().GetModel(endpoints->GetAudioEndpointAsync(endpointId));
        return model ? model->DisplayName() : "none";
    }

    // Stores an unrelated value so that settings.json exists. Changing the permissions of a file
    // that is absent would throw.
    static void CreateSettingsFile() { Settings().StoreSetting(StorageType::Common, "Other", 1); }
};

TEST_F(OemPeripheralTest, APcKnowsEveryProductAndTheFirstRowWins) {
    StartWithPeripherals(PcWith({"VID_1B1C&PID_2A0F", "VID_1B1C&PID_2A0E", "VID_1B1C&PID_0A86", "VID_1B1C&PID_0A97",
                                 "VID_3285&PID_0A97", "VID_10F5&PID_22A1", "VID_1234&PID_0A97", "VID_1B1C&PID_0000"}));
    EXPECT_EQ(Table().Headsets().size(), 56);
    EXPECT_EQ(Table().Controllers().size(), 9);
    // Product 0A97 occurs under three vendors here, so vendor and product must match together. Six
    // of the eight endpoints are known, and two of those share a model, which leaves five models
    // below.
    EXPECT_EQ(Peripherals().GetOemDevices().size(), 6);
    EXPECT_THAT(NamesOf(Peripherals().GetOemDeviceModels()),
                testing::UnorderedElementsAre("HS80 Max Wireless", "HS55 Surround v2",
                                              "Corsair HS80 Max Wireless Receiver", "RIG-900 MAX HX",
                                              "Stealth Pro II - wireless mode"));
    EXPECT_EQ(std::ranges::count_if(Table().Headsets(), &OemDeviceModel::IsPhrtf), 1);
    // The matcher needs at least five separate waits of 100 ms. On the console below there may be
    // none.
    EXPECT_THAT(Clock().Delays(), testing::IsSupersetOf({100ms, 100ms, 100ms, 100ms, 100ms}));
}

TEST_F(OemPeripheralTest, APcKnowsAControllerByTheDeviceThatItsJackBelongsTo) {
    // The jack has no ids of its own and is matched through its parent device, whose ids equal the
    // gamepad's. The speakers name no parent and so get no model, although the same gamepad is
    // connected.
    StartWithPeripherals(R"({"endpoints": [{"id": "jack", "parentId": "USB\\VID_0E6F&PID_024B\\1"}, {"id": "speakers"}],
                             "gamepads": [{"vid": "0E6F", "pid": "024B"}]})");
    EXPECT_EQ(ModelOf("jack"), "Victrix Pro BFG Wireless Controller – White");
    EXPECT_EQ(ModelOf("speakers"), "none");
}

TEST_F(OemPeripheralTest, AConsoleTakesItsControllerForAnyEndpointUntilThatIsUnplugged) {
    StartWithPeripherals(Testing::ExampleMachine("console"));
    EXPECT_EQ(Table().Headsets().size(), 27);
    EXPECT_EQ(ModelOf("tv"), "Victrix Gambit Wired Controller for Xbox");
    // The second question must be worked out afresh. A cached answer would outlive the controller,
    // which is unplugged further down.
    EXPECT_EQ(ModelOf("tv"), "Victrix Gambit Wired Controller for Xbox");
    EXPECT_EQ(Logged("(from cache)"), 0);
    EXPECT_THAT(Clock().Delays(), testing::Not(testing::Contains(100ms)));

    ChangeMachine([](auto& machine) { machine.Gamepads.clear(); });
    EXPECT_EQ(ModelOf("tv"), "none");
}

TEST_F(OemPeripheralTest, RemembersEvenThatAnEndpointIsNoPartnersUntilAGamepadComes) {
    StartWithPeripherals(PcWith({"VID_1234&PID_0001"}));
    // The handler holds its own share of the counter, so it stays valid however long the
    // subscription lasts. The count is atomic and polled below because the event need not arrive
    // on this thread.
    const auto updates = std::make_shared<std::atomic<int>>();
    Peripherals().GamepadsUpdated().Subscribe([updates] { ++*updates; });
    ModelOf("VID_1234&PID_0001");
    ModelOf("VID_1234&PID_0001");
    // The null result of the first lookup is itself remembered, so only the second call is logged
    // as cached.
    EXPECT_EQ(Logged("is null (from cache)"), 1);

    ChangeMachine([](auto& machine) { machine.Gamepads.push_back({1, 2}); });
    ASSERT_TRUE(Testing::Eventually([&] { return *updates == 1; }));
    ModelOf("VID_1234&PID_0001");
    // Three calls but two real lookups: the first, and the one after the new gamepad had emptied
    // the cache.
    EXPECT_EQ(Logged("Getting OEM model for device"), 2);
}

TEST_F(OemPeripheralTest, AnswersAlsoWhenTheGamepadsCannotBeListed) {
    // Fails only when the gamepads are listed. Both events are the same object, which nothing
    // raises, so subscribing still works.
    struct BrokenGamepads : Platform::IGamepads {
        std::vector<Platform::Gamepad> Gamepads() const override { throw Exception("no input"); }
        Event<Platform::Gamepad>& GamepadAdded() override { return Never; }
        Event<Platform::Gamepad>& GamepadRemoved() override { return Never; }

        Event<Platform::Gamepad> Never;
    };
    StartWithPeripherals(PcWith({"VID_3285&PID_0A96"}));
    // The swap has to come before the first use of Peripherals(), so that the helper meets the
    // broken service while it initialises.
    Replace(&Platform::Services::Gamepads, std::make_shared<BrokenGamepads>());

    EXPECT_TRUE(Peripherals().IsPhrtfOemDeviceActive());
    EXPECT_EQ(Logged("Initialization of OemDeviceInfoHelper failed"), 1);
}

TEST_F(OemPeripheralTest, ReportsAModelOnceUnderItsFirstProductId) {
    StartWithPeripherals(PcWith({"VID_045E&PID_0B17", "VID_045E&PID_0B16"}));
    CreateSettingsFile();
    {
        // Leaving this block joins the threads, so all four reports have ended before anything is
        // counted.
        std::vector<std::jthread> requests;
        for (const auto* id : {"VID_045E&PID_0B17", "VID_045E&PID_0B17", "VID_045E&PID_0B16", "unknown"}) {
            requests.emplace_back([id] { Peripherals().ReportDeviceConnected(id); });
        }
    }
    EXPECT_EQ(Logged("New OEM device activated"), 1);
    EXPECT_EQ(Logged("New Microsoft headset activated"), 1);
    // Both product ids belong to one model, so whichever thread comes first, the key carries 0B16.
    // The value false marks a model that has still to be reported, as the test of recorded models
    // shows.
    EXPECT_THAT(Settings().GetEntriesByKeys<bool>(StorageType::Common, "Oem"),
                ElementsAre(testing::Pair("OemHeadset_VID_045E&PID_0B16", false)));
}

TEST_F(OemPeripheralTest, PutsOffAReportThatCouldNotBeRecorded) {
    StartWithPeripherals(PcWith({"VID_3285&PID_0A96"}));
    CreateSettingsFile();
    std::filesystem::permissions(LocalCache() / "settings.json", std::filesystem::perms::owner_read);
    Peripherals().ReportDeviceConnected("VID_3285&PID_0A96");
    // A failed write must not count as done, or the second report of the same id below would be
    // ignored.
    EXPECT_EQ(Logged("New OEM device activated"), 0);

    std::filesystem::permissions(LocalCache() / "settings.json", std::filesystem::perms::owner_all);
    Peripherals().ReportDeviceConnected("VID_3285&PID_0A96");
    EXPECT_EQ(Logged("New OEM device activated"), 1);
    EXPECT_EQ(Logged("New Microsoft headset activated"), 0);
}

TEST_F(OemPeripheralTest, ListsTheRecordedModels) {
    StartWithPeripherals();
    // The FFFF ids are well formed but match no model, and the last key holds no ids at all. Both
    // are skipped without an error.
    for (const auto& [key, value] : {std::pair{"OemHeadset_VID_3285&PID_0A97", true},
                                     {"OemHeadset_VID_0E6F&PID_02CC", false},
                                     {"OemHeadset_VID_FFFF&PID_FFFF", false},
                                     {"OemHeadset_nonsense", false}}) {
        Settings().StoreSetting(StorageType::Common, key, value);
    }
    EXPECT_THAT(NamesOf(Peripherals().GetEverConnectedOemDeviceModels()),
                ElementsAre("RIG-900 MAX HX", "Victrix Gambit Wired Controller"));
    // Only entries stored as false are still to be reported, so the RIG headset, stored as true,
    // is left out.
    EXPECT_THAT(Peripherals().GetOemDeviceToReportModels(),
                ElementsAre(testing::Pair(Table().Controllers()[0], EndpointModelId{0x0E6F, 0x02CC})));
}

TEST_F(OemPeripheralTest, AModelDescribesOnlyItsOwnDevicesToTelemetry) {
    StartWithPeripherals();
    // The index follows the order of the table, where row 3 is the personalised-HRTF headset
    // 3285/0A96. Telemetry adds "(Phrtf)" to its name, while the display name in the message below
    // goes without.
    const auto& model = *Table().Headsets()[3];
    EXPECT_EQ(model.GetTelemetryParams(model.EndpointModelId()),
              (TrackParameters{{"PID", "0A96"},
                               {"VID", "3285"},
                               {"Product name", "RIG-900 MAX HX (Phrtf)"},
                               {"Vendor name", "Nacon"},
                               {"Device type", "Headset"},
                               {"IsPhrtf", "True"}}));
    const EndpointModelId other{0x3285, 0x0AA6};
    EXPECT_THAT([&] { model.GetTelemetryParams(other); },
                testing::ThrowsMessage<Exception>("Device VID_3285&PID_0AA6 is not supported by RIG-900 MAX HX"));
}

TEST_F(OemPeripheralTest, TheLogoIsBlackOnlyInALightThemeAndWhenItIsInstalled) {
    StartWithPeripherals();
    const auto folder = UseOwnInstallFolder() / "Assets/OemPeripheral";
    std::filesystem::create_directories(folder);
    // Only Corsair gets a black logo on disk. In the light theme it is used, and Nacon falls back
    // to white. In the dark theme Corsair is white too, although the black file is still there.
    ReplaceFile(folder / "corsair_black.png", "");

    EXPECT_EQ(Table().Headsets()[8]->GetLogoPath(), "ms-appx:///Assets/OemPeripheral/corsair_black.png");
    EXPECT_EQ(Table().Headsets()[0]->GetLogoPath(), "ms-appx:///Assets/OemPeripheral/nacon_rig_white.png");
    ChangeMachine([](auto& machine) { machine.System.DarkTheme = true; });
    EXPECT_EQ(Table().Headsets()[8]->GetLogoPath(), "ms-appx:///Assets/OemPeripheral/corsair_white.png");
    EXPECT_FALSE(OemDeviceModel(Manufacturer::Unknown, "", {}, PeripheralType::Headset, "", false, {}).GetLogoPath());
}

} // namespace
} // namespace Orvex::Common::OemPeripheralDevices
