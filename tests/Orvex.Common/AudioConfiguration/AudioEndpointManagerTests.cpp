/*
 * Drives the endpoint manager through a simulated machine and compares what it lists, looks up and
 * picks as active with what the machine holds. The first group changes the machine's description
 * and reads the manager's answers back. The second group, from ScriptedDevicesTest on, hands the
 * manager a watcher and a device factory that the test controls, so that it can hold a build
 * halfway or raise events in a chosen order. Those tests install their hooks before the step that
 * triggers them and release a held build before they read the final state.
 */
#include "Orvex.Common/AudioConfiguration/Adjustments/ExternalSpeakersAdjustment.h"
#include "Orvex.Common/AudioConfiguration/UsbBtAudioEndpoint.h"
#include "Orvex.Common/AudioConfiguration/XboxAudioEndpoint.h"
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformation.h"
#include "Orvex.Common/Windows/Media/Audio/SpatialAudioDeviceConfigurationFactory.h"
#include "Orvex.Common/Windows/Media/Devices/MediaDevice.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "platform/Gamepads.h"
#include "platform/Threading.h"
#include "support/EndpointFixture.h"

#include <future>
#include <random>

namespace Orvex::Common::AudioConfiguration {
namespace {

using namespace Windows::Devices::Enumeration;
using testing::ElementsAre;
using testing::IsEmpty;

using AudioEndpointManagerTest = Testing::EndpointFixture;

/// An EDID whose one audio descriptor has this profile code.
Bytes EdidWithProfile(std::uint8_t code) {
    // The first 128 bytes stay zero and eight more follow, the last of them being the code, so the
    // result is 136 bytes long. The "truncated" case further down has 129 bytes and so ends just
    // after the first of these eight.
    Bytes edid(128);
    edid.insert(edid.end(), {0x02, 0x03, 0x08, 0x00, 0x23, 0x61, 0x07, code});
    return edid;
}

// Asks the endpoint itself, so the answer covers the whole path from the display records to the
// codec check.
bool CarriesHomeTheater(const std::shared_ptr<IAudioEndpoint>& endpoint) {
    return endpoint->IsSpatialAudioFormatSupported(OrvexCodec::OrvexVolaroForHomeTheater);
}

// One endpoint gets each hardware id in turn, so every row also checks that the manager drops the
// object built for the row before. A null type means that the id must give no endpoint at all,
// neither by lookup nor in the list.
TEST_F(AudioEndpointManagerTest, ClassifiesEndpointsByTheirParentDevice) {
    BootEndpoints(R"({"endpoints": [{"id": "e"}]})");
    // The rows pin down near misses. Letter case does not matter in the second row. In the third,
    // 045E stands once as a product and once as a vendor without a product after it, which must
    // not make it a Surface device. The two BTHENUM rows differ only in the vendor digits,
    // 00010006 against 0002045E, and BTHHFENUM with the accepted digits still gives the general
    // class.
    const std::pair<std::string, const std::type_info*> cases[] = {
        {R"(HDAUDIO\FUNC_01&VEN_10EC&DEV_0295)", &typeid(AudioEndpoint)},
        {R"(usb\vid_045e&pid_0a4a\1)", &typeid(SurfacePeripheralAudioEndpoint)},
        {R"(USB\VID_3285&PID_045E\VID_045E)", &typeid(UsbBtAudioEndpoint)},
        {R"(BTHENUM\{0000110B}_VID&00010006_PID&0A4A\8)", &typeid(SurfacePeripheralAudioEndpoint)},
        {R"(BTHENUM\{0000110B}_VID&0002045E_PID&0A4A\8)", &typeid(UsbBtAudioEndpoint)},
        {R"(BTHHFENUM\X_VID&00010006_PID&0A4A)", &typeid(UsbBtAudioEndpoint)},
        {R"(HTREE\ROOT\0)", nullptr},
        {"", nullptr},
    };
    for (const auto& row : cases) {
        ChangeEndpoint("e", [&](auto& endpoint) { endpoint.HardwareId = row.first; });
        const auto* const endpoint = Get("e").get();
        // typeid on the dereferenced object gives its dynamic type, so an object of a derived
        // class does not pass for its base. The null check comes first because typeid throws on a
        // dereferenced null pointer.
        EXPECT_EQ(endpoint ? &typeid(*endpoint) : nullptr, row.second) << row.first;
        EXPECT_EQ(_manager->GetAudioEndpoints().size(), row.second ? 1 : 0) << row.first;
    }
}

TEST_F(AudioEndpointManagerTest, TakesTheIdentityFromTheDeviceRecords) {
    // The raw string needs its own delimiter, as the name "Set (Pad)" contains a closing
    // parenthesis followed by a quote, which would end a plain raw string there.
    BootEndpoints(R"json({"endpoints": [{"id": "set", "name": "Set (Pad)", "hardwareId": "usb\\vid_0001&pid_0002\\a",
        "parentId": "USB\\VID_0E6F&PID_02CC\\1", "formFactor": "Headset", "channels": 6}, {"id": "card"}]})json");
    const auto endpoint = Get("set");
    EXPECT_EQ(endpoint->ToString(), "Set (Pad) [set]");
    // The description holds this id in lower case and the endpoint returns it in upper case.
    EXPECT_EQ(endpoint->HardwareId(), R"(USB\VID_0001&PID_0002\A)");
    EXPECT_EQ(endpoint->ChannelCount(), 6);
    EXPECT_EQ(endpoint->Guid(), Context().Machine->Description()->Endpoints[0].EndpointGuid);
    EXPECT_EQ(_manager->GetParentId(*endpoint), R"(USB\VID_0E6F&PID_02CC\1)");
    // The controller's model comes from the parent id, not from the endpoint's own hardware id,
    // which would have given 0001 and 0002.
    EXPECT_EQ(_manager->GetUsbControllerModelId(*endpoint), (EndpointModelId{0x0E6F, 0x02CC}));
    // An endpoint described without a parent answers with an empty string, not with an exception.
    EXPECT_EQ(_manager->GetParentId(*Get("card")), "");
    // This id is absent from the description, yet the lookup gives an endpoint with a fixed name.
    EXPECT_EQ(Get("5800ee11-02a6-4573-a404-fbedc40fd4eb")->ToString(),
              "Optical audio endpoint [5800ee11-02a6-4573-a404-fbedc40fd4eb]");
}

TEST_F(AudioEndpointManagerTest, AnswersNullForAnIdThatNamesNothing) {
    BootEndpoints("{}");
    EXPECT_EQ(_manager->GetAudioEndpointAsync(std::nullopt), nullptr);
    EXPECT_EQ(Get(""), nullptr);
    // The log count is cumulative: one entry for the missing id and one for the empty id. The
    // unknown id below takes another path with another message.
    EXPECT_EQ(Logged("Could not get audio endpoint"), 2);
    EXPECT_EQ(Get("nothing"), nullptr);
    EXPECT_EQ(Logged("Failed to retrieve audio endpoint: "), 1);
    // A refresh of an endpoint whose device does not exist throws, whereas a lookup by the same id
    // answers null. Callers have to handle the two differently.
    EXPECT_THROW(_manager->GetUpdatedEndpoint(AudioEndpoint({.Id = "nothing"}, nullptr, nullptr)),
                 DeviceNotFoundException);
}

// Recently looked-up endpoints stay available after their device has gone. The order of the
// lookups is the test: "usb", "b" and "c" fill the three places, and "d" pushes out the oldest.
TEST_F(AudioEndpointManagerTest, KeepsTheLastThreeEndpointsAlsoOnceTheyAreRemoved) {
    BootEndpoints(R"({"endpoints": [{"id": "usb", "hardwareId": "USB\\1"}, {"id": "b", "plugged": false},
                                    {"id": "c", "plugged": false}, {"id": "d", "plugged": false}]})");
    const auto usb = Get("usb");
    // An updated endpoint is a new object and does not take the place of the kept one, since the
    // later lookup still gives the first pointer.
    EXPECT_NE(_manager->GetUpdatedEndpoint(*usb), usb);
    SetPlugged("usb", false);
    Get("b");
    Get("c");
    // Pointer equality shows that this is the kept object. The hit does not renew its place
    // either: "usb" was asked for last, and still it is the one that "d" displaces.
    EXPECT_EQ(Get("usb"), usb);
    Get("d");
    EXPECT_EQ(Get("usb"), nullptr);
}

// The vendor in the endpoint's hardware id is matched against the adapter paths of the displays.
// With exactly one match the EDID of that display decides; with no match or several, the endpoint
// counts as any HDMI output and the answer is yes.
TEST_F(AudioEndpointManagerTest, TheOneDisplayOfTheSameVendorDecidesOnHomeTheater) {
    BootEndpoints(R"({"endpoints": [{"id": "tv", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10DE&DEV_00A4"}]})");
    // Builds a display attached to "tv". Vendor "10DE" gives an adapter path with VEN_10DE in it,
    // the same vendor as in the endpoint's hardware id.
    const auto display = [](std::string id, std::string_view vendor, Bytes edid) {
        return Host::DisplayDescription{.Id = std::move(id),
                                        .Endpoint = "tv",
                                        .Adapter = R"(\\?\PCI#VEN_)" + std::string(vendor) + "&DEV_2684#4",
                                        .Edid = std::move(edid)};
    };
    // Expected separates the two routes to a yes. A single matching display without an EDID gives
    // false, but two such displays give true, because neither is then taken as the deciding one. A
    // display without an adapter path does not fall back to the general HDMI answer.
    const struct {
        std::string_view Case;
        std::vector<Host::DisplayDescription> Displays;
        bool Expected;
    } cases[] = {
        {"first profile", {display("a", "10DE", EdidWithProfile(0))}, false},
        {"second profile", {display("a", "10DE", EdidWithProfile(1))}, true},
        {"no profile", {display("a", "10DE", {})}, false},
        {"beside another vendor's", {display("a", "8086", {}), display("b", "10DE", EdidWithProfile(7))}, true},
        {"truncated", {display("a", "10DE", Bytes(129, 0x02))}, false},
        {"no match: any HDMI output", {display("a", "8086", {})}, true},
        {"no adapter id", {{.Id = "a", .Endpoint = "tv"}}, false},
        {"two matches: any HDMI output", {display("a", "10DE", {}), display("b", "10DE", {})}, true},
    };
    for (const auto& row : cases) {
        // The endpoint itself is left alone and only the displays change, so a lookup must not go
        // on answering from the displays of the row before.
        ChangeMachine([&](auto& machine) { machine.Displays = row.Displays; });
        EXPECT_EQ(CarriesHomeTheater(Get("tv")), row.Expected) << row.Case;
    }
}

// The endpoint is known to the list, the lookup and the active choice. If one of them kept the old
// object, users of the manager would see two different devices under one id.
TEST_F(AudioEndpointManagerTest, AnEndpointThatComesBackAsOtherHardwareIsBuiltAnewEverywhere) {
    BootEndpoints(R"({"endpoints": [{"id": "a", "name": "Old"}, {"id": "b"}], "defaultEndpoint": "a"})");
    SetPlugged("a", false);
    // The name changes while the endpoint is unplugged, so the change can come to light only
    // through the arrival that follows.
    ChangeEndpoint("a", [](auto& endpoint) { endpoint.Name = "New"; });
    SetPlugged("a", true);
    // A returning endpoint is appended, hence "b" before "a".
    EXPECT_THAT(IdsOf(_manager->GetAudioEndpoints()), ElementsAre("b", "a"));
    EXPECT_EQ(Get("a")->Name(), "New");
    // These compare pointers: the list, the lookup and the active choice must share one object,
    // not merely equal ones.
    EXPECT_EQ(_manager->GetAudioEndpoints().back(), Get("a"));
    EXPECT_EQ(_manager->GetActiveAudioEndpointAsync(), Get("a"));
}

TEST_F(AudioEndpointManagerTest, FindsUnpluggedEndpoints) {
    BootEndpoints(R"({"endpoints": [
        {"id": "speakers", "hardwareId": "HDAUDIO\\A"}, {"id": "jack", "hardwareId": "HDAUDIO\\A", "plugged": false},
        {"id": "tv", "hardwareId": "HDAUDIO\\B", "plugged": false},
        {"id": "usb", "hardwareId": "USB\\1", "plugged": false}]})");
    // The unplugged USB endpoint is left out, while both HDAUDIO ones are reported.
    EXPECT_THAT(IdsOf(_manager->GetAllUnpluggedEndpointsAsync()), ElementsAre("jack", "tv"));
    EXPECT_THAT(IdsOf(_manager->GetRelatedUnpluggedEndpointsAsync(R"(HDAUDIO\A)")), ElementsAre("jack"));
    // "tv" is unplugged on this hardware, but unlike "jack" it has no plugged endpoint beside it,
    // and the answer is empty.
    EXPECT_THAT(_manager->GetRelatedUnpluggedEndpointsAsync(R"(HDAUDIO\B)"), IsEmpty());
    // A quote inside the id makes the query fail. The failure ends in the log and an empty list,
    // not in an exception to the caller.
    EXPECT_THAT(_manager->GetRelatedUnpluggedEndpointsAsync("a\"b"), IsEmpty());
    EXPECT_EQ(Logged("Failed to retrieve related unplugged devices of a\"b"), 1);
}

TEST_F(AudioEndpointManagerTest, ARefreshReportsEverythingAgainWithoutDoublingTheList) {
    BootEndpoints(R"({"endpoints": [{"id": "a"}, {"id": "b"}]})");
    // Atomic because the handler may run on another thread than the test. Subscribing after the
    // boot keeps the first enumeration out of the count.
    std::atomic<int> added = 0;
    _manager->EndpointAdded().Subscribe([&](const auto&) { ++added; });
    _manager->RefreshAudioEndpoints();
    // The refresh may still be under way when the call returns, so the count is read after things
    // have settled.
    Settle();
    EXPECT_EQ(added, 2);
    EXPECT_THAT(IdsOf(_manager->GetAudioEndpointsAsync()), ElementsAre("a", "b"));
}

TEST_F(AudioEndpointManagerTest, AFailingSubscriberStopsNoLaterEvent) {
    BootEndpoints(R"({"endpoints": [{"id": "a"}, {"id": "b", "plugged": false}, {"id": "c", "plugged": false}]})");
    const auto fail = [](const auto&) { throw Exception("subscriber"); };
    _manager->EndpointAdded().Subscribe(fail);
    _manager->EndpointRemoved().Subscribe(fail);
    // One change flips all three endpoints, which gives a removal of "a" and arrivals of "b" and
    // "c". Each of them meets a throwing subscriber, and the list must still take in the later
    // ones.
    ChangeMachine([](auto& machine) {
        for (auto& endpoint : machine.Endpoints) {
            endpoint.Plugged = !endpoint.Plugged;
        }
    });
    EXPECT_THAT(IdsOf(_manager->GetAudioEndpoints()), ElementsAre("b", "c"));
}

// Three threads query while the test thread plugs and unplugs. Answers given meanwhile are not
// checked; what counts is that nothing crashes or hangs and that the final list equals the
// machine's.
TEST_F(AudioEndpointManagerTest, AThousandPlugsBesideRunningQueriesEndWithTheMachinesList) {
    BootEndpoints(R"({"defaultEndpoint": "0", "endpoints": [{"id": "0"}, {"id": "1", "hardwareId": "USB\\1"},
        {"id": "2", "hardwareId": "HDAUDIO\\FUNC_01&VEN_10DE"}, {"id": "3", "hardwareId": "BTH\\1"}, {"id": "4"}]})");
    // The work is copied into the thread, so the lambda passed in may be a temporary. What it
    // captures by reference must outlive the thread, which the inner block ensures.
    const auto whileRunning = [](auto work) {
        return std::jthread([work](const std::stop_token& stop) {
            for (unsigned round = 0; !stop.stop_requested(); ++round) {
                work(round);
            }
        });
    };
    {
        const auto byId =
            whileRunning([&](unsigned round) { _lookup->GetMonitorTuningAsync(std::to_string(round % 5)); });
        const auto listing = whileRunning([&](unsigned) {
            for (const auto& endpoint : _manager->GetAudioEndpointsAsync()) {
                endpoint->ActiveSpatialAudioCodec();
            }
            _manager->GetAllUnpluggedEndpointsAsync();
        });
        // Moving the clock by 300 ms lets delayed checks of the default device fall due amid the
        // plugging. Clearing the log keeps it from growing with every round.
        const auto active = whileRunning([&](unsigned) {
            Clock().Advance(std::chrono::milliseconds(300));
            ActiveId();
            Captured().Clear();
        });
        // The fixed seed gives the same sequence of plugs in each run; only the interleaving of
        // the threads varies.
        std::minstd_rand random(7);
        for (int plug = 0; plug < 1000; ++plug) {
            ChangeEndpoint(std::to_string(random() % 5), [&](auto& endpoint) {
                endpoint.Plugged = !endpoint.Plugged;
                // A fresh name for each plug makes a stale object visible, since the final
                // comparison contains the name as well as the id.
                endpoint.Name = std::to_string(plug);
            });
        }
    }
    // Leaving the block above has stopped and joined the three threads, so this last step runs
    // alone and lets a still pending check of the default device happen.
    Clock().Advance(std::chrono::milliseconds(300));

    const auto machine = Context().Machine->Description();
    std::vector<std::string> expected;
    for (const auto& endpoint : machine->Endpoints) {
        if (endpoint.Plugged) {
            expected.push_back(endpoint.Name + " [" + endpoint.Id + "]");
        }
    }
    std::vector<std::string> listed;
    std::ranges::transform(_manager->GetAudioEndpoints(), std::back_inserter(listed), &IAudioEndpoint::ToString);
    // Without this, a machine that ended with everything unplugged would let the comparison pass
    // on two empty lists.
    ASSERT_THAT(expected, testing::Not(IsEmpty()));
    // The order depends on which endpoint came back last, so only the contents are compared.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(ActiveId(), machine->DefaultEndpoint()->Id);
}

/// A platform whose watcher events the test raises, and whose records it may change on their way.
class ScriptedDevicesTest : public Testing::EndpointFixture {
protected:
    // The events are plain members, so a test can raise them on the manager's behalf. Start does
    // nothing unless OnStart is replaced, and then the manager knows of no endpoint until the test
    // adds one. Stop reports Stopped at once, on the calling thread.
    struct Watcher : IDeviceWatcher {
        Event<std::shared_ptr<IDeviceInformation>>& Added() override { return OnAdded; }
        Event<DeviceInformationUpdate>& Removed() override { return OnRemoved; }
        Event<>& EnumerationCompleted() override { return OnCompleted; }
        Event<>& Stopped() override { return OnStopped; }
        void Start() override { OnStart(); }
        void Stop() override { OnStopped.Raise(); }

        std::function<void()> OnStart = [] {};
        Event<std::shared_ptr<IDeviceInformation>> OnAdded;
        Event<DeviceInformationUpdate> OnRemoved;
        Event<> OnCompleted;
        Event<> OnStopped;
    };

    // Fetches the true record from the platform and passes it to OnRecord before wrapping it. The
    // hook runs on the thread that builds the endpoint, so it can alter the record, raise events
    // in the middle of the build, or block to hold it there.
    struct Devices : DeviceInformationFactory {
        std::shared_ptr<IDeviceInformation> CreateFromIdAsync(std::string_view id, Platform::DevicePropertyKeys keys,
                                                              DeviceInformationKind kind) override {
            auto record = Platform::Current().Devices->CreateFromIdAsync(id, keys, kind);
            OnRecord(record);
            return std::make_shared<DeviceInformation>(record);
        }

        std::function<void(Platform::DeviceRecord&)> OnRecord = [](auto&) {};
    };

    void BootScripted(std::string_view machineJson = R"({"endpoints": [{"id": "a"}]})") {
        BootSystem(machineJson);
        MakeManager();
        Settle();
    }

    // Kept apart from BootScripted so that a test can exchange a platform service after the system
    // is booted but before the manager exists.
    void MakeManager() {
        _manager = MakeService<AudioEndpointManager>(
            _systemInfo, _devices, std::make_shared<Windows::Media::Audio::SpatialAudioDeviceConfigurationFactory>(),
            std::make_shared<Windows::Media::Devices::MediaDevice>(), _watcher);
    }

    // The record carries nothing but the id, so the manager has to fetch the rest through the
    // factory, where OnRecord takes effect.
    void Add(const std::string& id) const {
        _watcher->OnAdded.Raise(std::make_shared<DeviceInformation>(Platform::DeviceRecord{.Id = id}));
    }

    std::shared_ptr<Watcher> _watcher = std::make_shared<Watcher>();
    std::shared_ptr<Devices> _devices = std::make_shared<Devices>();
};

/// Runs what is started without waiting at once, so that the log shows where it was started.
struct RunAtOnce final : Platform::IThreadPool {
    void Run(std::function<void()> work) override { work(); }
    void RunInBackground(std::function<void()> work) override { work(); }
};

// Starting the watcher delivers the whole enumeration at once. The order in the log then shows
// whether the manager takes in its devices first and decides on the active one afterwards.
TEST_F(ScriptedDevicesTest, APcHearsOfItsDevicesBeforeItDecidesWhichOneIsActive) {
    _watcher->OnStart = [this] {
        Add("a");
        _watcher->OnCompleted.Raise();
    };
    BootSystem(R"({"endpoints": [{"id": "a"}], "defaultEndpoint": "a"})");
    // The pool has to be exchanged before the manager is made, because work started during its
    // construction would otherwise run on other threads and the log order would mean nothing.
    Replace(&Platform::Services::ThreadPool, std::make_shared<RunAtOnce>());
    MakeManager();

    std::vector<std::string> steps;
    for (const auto& line : Captured().Lines()) {
        // Other log lines are ignored. A step may occur more than once: the first fetch of "a"
        // belongs to its arrival, the second to the decision.
        for (const auto* step : {"Audio endpoint added event: a", "Getting audio endpoint a", "Updating active"}) {
            if (Contains(line, step)) {
                steps.emplace_back(step);
            }
        }
    }
    EXPECT_THAT(steps, ElementsAre("Audio endpoint added event: a", "Getting audio endpoint a", "Updating active",
                                   "Getting audio endpoint a"));
    EXPECT_EQ(ActiveId(), "a");
}

TEST_F(ScriptedDevicesTest, MissingAndMistypedPropertiesGiveDefaultsExceptTheContainer) {
    namespace Key = Platform::DevicePropertyKey;
    BootScripted();
    // Spoils three properties in different ways: one is missing, one has the wrong type and one is
    // present without a value.
    _devices->OnRecord = [](Platform::DeviceRecord& record) {
        record.Properties.erase(std::string(Key::AudioEndpointFormFactor));
        record.Properties[std::string(Key::AudioEndpointPhysicalSpeakers)] = std::string("stereo");
        record.Properties[std::string(Key::AudioEndpointGuid)] = std::monostate();
    };
    const auto endpoint = Get("a");
    EXPECT_EQ(endpoint->FormFactor(), EndpointFormFactor::UnknownFormFactor);
    EXPECT_EQ(endpoint->ChannelCount(), 0);
    // The GUID is still right although its property has no value, whereas form factor and channel
    // count fall back to defaults.
    EXPECT_EQ(endpoint->Guid(), Context().Machine->Description()->Endpoints[0].EndpointGuid);
    EXPECT_EQ(Logged("Failed to get audio endpoint property: "), 2);

    _devices->OnRecord = [](auto& record) { record.Properties[std::string(Key::Present)] = false; };
    // A device that is not present is an ordinary answer and gives null; a record without a usable
    // container is treated as no device at all and throws.
    EXPECT_EQ(_manager->GetUpdatedEndpoint(*endpoint), nullptr);
    _devices->OnRecord = [](auto& record) { record.Properties[std::string(Key::ContainerId)] = std::monostate(); };
    EXPECT_THROW(_manager->GetUpdatedEndpoint(*endpoint), DeviceNotFoundException);
}

TEST_F(ScriptedDevicesTest, TheEnumerationWaitsForEndpointsBeingBuiltButNotForDroppedOnes) {
    BootScripted();
    // This id names no device, so its build comes to nothing. It must not leave the enumeration
    // waiting for an endpoint that will never be listed.
    Add("nothing");
    Signal isBuilding;
    Signal mayFinish;
    // Reports that the build has begun and then holds it. The signals are declared before the
    // threads, so the threads are joined before the signals go away.
    _devices->OnRecord = [&](auto&) {
        isBuilding.Complete();
        mayFinish.Wait();
    };
    const std::jthread adding([&] { Add("a"); });
    isBuilding.Wait();
    // Raised on its own thread because the handler may not return while the build is held.
    const std::jthread completing([&] { _watcher->OnCompleted.Raise(); });
    // A check that ended the test here would leave the build held, and the joining of the threads
    // would then hang; therefore it only records the failure and goes on.
    EXPECT_TRUE(Testing::Eventually([&] { return Logged("Enumeration complete event") == 1; }));
    EXPECT_FALSE(_manager->IsEnumerationComplete());
    EXPECT_THAT(_manager->GetAudioEndpoints(), IsEmpty());

    mayFinish.Complete();
    // The Async form waits for the end of the enumeration, so no settling is needed after the
    // release.
    EXPECT_THAT(IdsOf(_manager->GetAudioEndpointsAsync()), ElementsAre("a"));
}

TEST_F(ScriptedDevicesTest, AnEndpointRemovedWhileItIsBuiltIsNotListed) {
    BootScripted();
    // The removal arrives in the middle of the build, before the endpoint could be in the list.
    // The manager has to remember it, or the finished endpoint would be listed although it is
    // gone.
    _devices->OnRecord = [&](auto&) { _watcher->OnRemoved.Raise(DeviceInformationUpdate({.Id = "a"})); };
    Add("a");
    EXPECT_THAT(_manager->GetAudioEndpoints(), IsEmpty());
    // The earlier removal must not count against a later arrival of the same id.
    Add("a");
    EXPECT_THAT(IdsOf(_manager->GetAudioEndpoints()), ElementsAre("a"));
}

TEST_F(ScriptedDevicesTest, ARefreshReleasesThoseWaitingForTheEnumerationThatItEnds) {
    BootScripted();
    auto waiter = std::async(std::launch::async, [&] { return _manager->GetAudioEndpointsAsync(); });
    // Refreshes repeatedly because the first one may come before the other thread has begun to
    // wait. A single refresh could then end an enumeration that nobody was waiting for and leave
    // the waiter with the next.
    EXPECT_TRUE(Testing::Eventually([&] {
        _manager->RefreshAudioEndpoints();
        return waiter.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    // No completion event was raised for the enumeration that the last refresh began, so it is
    // still open.
    EXPECT_FALSE(_manager->IsEnumerationComplete());
}

TEST_F(ScriptedDevicesTest, TheConsoleGivesOutNoChoiceBeforeItHasSeenEveryEndpoint) {
    BootScripted(Testing::ExampleMachine("console"));
    Add("tv");
    auto active = std::async(std::launch::async, [&] { return ActiveId(); });
    // The speakers' adjustment asks for the active endpoint before anything else, so it waits as well, also where no
    // driver could widen the angles.
    const QexUtilities::QexStub stub;
    auto widensAngles = std::async(std::launch::async, [&] {
        ExternalSpeakersAdjustment adjustment(*_systemInfo, *_manager, stub);
        adjustment.Init();
        return adjustment.CanBeApplied();
    });
    // The first wait gives both tasks 20 ms to answer wrongly with "tv", the only endpoint known
    // so far. The second can then check without waiting.
    EXPECT_EQ(active.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    EXPECT_EQ(widensAngles.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    Add("headset");
    _watcher->OnCompleted.Raise();
    EXPECT_EQ(active.get(), "headset");
    EXPECT_FALSE(widensAngles.get());
}

// A decision reads the default device and then builds its endpoint, and the default may change in
// between. The test holds a decision for "b" in that gap, switches back to "a", and requires "a"
// to win.
TEST_F(ScriptedDevicesTest, ADefaultDeviceThatReturnsDuringADecisionIsTheLastWord) {
    BootScripted(R"({"endpoints": [{"id": "a"}, {"id": "b"}], "defaultEndpoint": "a"})");
    Signal isBuilding;
    Signal mayFinish;
    // Blocks the build of "b" alone, so the later check can fetch "a" freely.
    _devices->OnRecord = [&](const Platform::DeviceRecord& record) {
        if (record.Id == "b") {
            isBuilding.Complete();
            mayFinish.Wait();
        }
    };
    const auto setDefault = [&](const char* id) {
        ChangeMachine([&](auto& machine) { machine.DefaultEndpointId = id; });
    };
    setDefault("b");
    // A controller's arrival decides while "b" is the default, and takes long to build it.
    auto deciding = std::async(std::launch::async, [] { Platform::Current().Gamepads->GamepadAdded().Raise({}); });
    // The switch back has to come after the decision has read "b"; otherwise it would see "a" from
    // the start and there would be no race to test.
    isBuilding.Wait();
    setDefault("a");
    auto afterReturn = std::async(std::launch::async, [&] { Clock().Advance(std::chrono::milliseconds(300)); });
    // A check that did not wait for that decision would find "a" still active, and "b" would be stored after it.
    afterReturn.wait_for(std::chrono::milliseconds(20));
    // Releasing "b" lets the held decision finish first and the waiting check after it. Both
    // futures are then collected, so an exception in either fails the test.
    mayFinish.Complete();
    deciding.get();
    afterReturn.get();
    EXPECT_EQ(ActiveId(), "a");
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
