/*
 * Checks how an audio endpoint is matched to a tuning file. The lookup goes from the endpoint to
 * its display, turns the display's hardware ids into file names and tries them in the
 * TuningFilesForMonitors folder of the package or, on internal builds, of the local cache. The
 * file found supplies the tuned codecs, and the shared Monitors_Falo_tuning file is read along
 * with it. The fixture provides both folders, and the tests fill them with small XML files.
 */
#include "Orvex.Common/VolaroForMonitors/MonitorTuningCapability.h"
#include "base/Files.h"
#include "base/Format.h"
#include "platform/Package.h"
#include "support/EndpointFixture.h"

namespace Orvex::Common::VolaroForMonitors {
namespace {

using enum OrvexCodec;
using TuningFile::EndpointType;

// Boots two endpoints, of which only "monitor" has a display, and points the package at a
// temporary folder that starts with nothing but the shared Falo file.
class MonitorTuningLookupTest : public Testing::EndpointFixture {
protected:
    // Only the install location matters to the lookup here, so the name and version stay empty.
    struct Package : Platform::IPackage {
        std::string FamilyName() const override { return {}; }
        Platform::PackageVersion Version() const override { return {}; }
        std::filesystem::path InstalledLocation() const override { return Folder.Path(); }

        Testing::TemporaryFolder Folder;
    };

    void SetUp() override {
        BootEndpoints(R"({
            "endpoints": [{"id": "monitor"}, {"id": "soc", "hardwareId": "ACPI\\PANEL01\\1"}],
            "displays": [{"id": "other", "hardwareIds": ["MONITOR\\OTHER"]},
                         {"id": "monitor", "endpoint": "monitor", "hardwareIds": ["MONITOR\\ABC1234", "MONITOR\\ABC"]}]})");
        Replace(&Platform::Services::Package, _package);
        // A lookup that finds a monitor file also needs this one and throws without it, so it is
        // present in each test from the start.
        Install("Monitors_Falo_tuning", "headphone");
    }

    void TearDown() override {
        std::filesystem::remove_all(_package->Folder.Path());
        EndpointFixture::TearDown();
    }

    // Writes a minimal tuning file and replaces one of the same name, which lets a test change the
    // answer between two lookups. The type is written unchecked, so unknown types can be tried,
    // and the returned path lets a test damage or delete the file.
    static std::filesystem::path Put(const std::filesystem::path& root, std::string_view name, std::string_view type,
                                     bool supportsHeadphones = false) {
        const auto path = root / "TuningFilesForMonitors" / Format("{}.xml", name);
        std::filesystem::create_directories(path.parent_path());
        ReplaceFile(path,
                    Format(R"(<tuning><endpoint type="{}" support_headphone="{}" fs="48000"></endpoint></tuning>)",
                           type, supportsHeadphones ? 1 : 0),
                    {.Durable = false});
        return path;
    }

    std::filesystem::path Install(std::string_view name, std::string_view type, bool supportsHeadphones = false) const {
        return Put(_package->Folder.Path(), name, type, supportsHeadphones);
    }

    EndpointType TypeFound(std::string_view id = "monitor") const {
        return _lookup->GetMonitorTuningAsync(id).EndpointTumi.Type;
    }

    std::shared_ptr<Package> _package = std::make_shared<Package>();
};

TEST_F(MonitorTuningLookupTest, FindsNothingForAnUnknownEndpointOrAnotherDisplaysFile) {
    Install("MONITOR-OTHER", "internal_speaker");
    EXPECT_EQ(_lookup->GetMonitorTuningAsync("nothing"), MonitorTuningCapability());
    EXPECT_EQ(_lookup->GetMonitorTuningAsync("monitor"), MonitorTuningCapability());
    // The shared Falo file alone doesn't make an endpoint a known monitor.
    EXPECT_FALSE(_lookup->IsKnownMonitorEndpoint("monitor"));
}

TEST_F(MonitorTuningLookupTest, TheFileSaysWhichCodecsAreTuned) {
    // Having a tuning and having codecs are separate: a headphone file without the support flag
    // yields HasTuning with an empty list. An unknown type is treated as a built-in speaker, and
    // the speaker codec precedes the headphone one.
    const std::tuple<std::string_view, bool, std::vector<OrvexCodec>> cases[] = {
        {"headphone", false, {}},
        {"headphone", true, {OrvexVolaroForHeadphones}},
        {"something", false, {OrvexVolaroForBuiltInSpeakers}},
        {"internal_speaker", true, {OrvexVolaroForBuiltInSpeakers, OrvexVolaroForHeadphones}},
    };
    for (const auto& [type, supportsHeadphones, expected] : cases) {
        // Each round overwrites the same file and expects the new content, so a lookup must read
        // it again and not reuse the last result.
        Install("MONITOR-ABC", type, supportsHeadphones);
        const auto capability = _lookup->GetMonitorTuningAsync("monitor");
        EXPECT_TRUE(capability.HasTuning);
        EXPECT_EQ(capability.SupportedCodecs, expected) << type;
        EXPECT_EQ(capability.EndpointFalo.Type, EndpointType::Headphone);
    }
    EXPECT_TRUE(_lookup->IsKnownMonitorEndpoint("monitor"));
    // Known endpoints are remembered by the lookup object that found them, so a new one answers
    // false until it has searched for itself.
    NewLookup();
    EXPECT_FALSE(_lookup->IsKnownMonitorEndpoint("monitor"));
}

TEST_F(MonitorTuningLookupTest, TheFirstIdWinsAndOnInternalBuildsTheLocalCache) {
    // Both ids have a file, and ABC1234 wins because the display lists it first. Once the build
    // counts as internal, the local cache's copy under the same name goes before the package's.
    Install("MONITOR-ABC", "something");
    Install("MONITOR-ABC1234", "internal_speaker");
    Put(LocalCache(), "MONITOR-ABC1234", "headphone");
    EXPECT_EQ(TypeFound(), EndpointType::InternalSpeaker);
    _build->Internal = true;
    EXPECT_EQ(TypeFound(), EndpointType::Headphone);
}

TEST_F(MonitorTuningLookupTest, WithoutADisplayTheEndpointsOwnDeviceIsAsked) {
    // The soc endpoint has no display, so its own id ACPI\PANEL01\1 is used: the last part is
    // dropped and the backslash becomes a hyphen.
    Install("ACPI-PANEL01", "internal_speaker");
    EXPECT_EQ(TypeFound("soc"), EndpointType::InternalSpeaker);
}

TEST_F(MonitorTuningLookupTest, NoHardwareIdLeadsOutOfTheFolder) {
    // This file really lies outside the tuning folder, so using the id "../outside" unchanged as a
    // path would find it and yield Headphone.
    Install("../outside", "headphone");
    Install("..-a-----------b", "internal_speaker");
    ChangeMachine([](auto& machine) {
        // The first id is no path once its slash is replaced, and the second is too long for a
        // file name and must be passed over without an error. In the third, the eleven characters
        // between a and b each become a hyphen, which gives the file installed above. Its length
        // is stated because the text contains a zero character.
        machine.Displays[1].HardwareIds = {"../outside", std::string(300, 'x'),
                                           std::string("../a\"<>|:*?\\\x1F\0/b", 16)};
    });
    EXPECT_EQ(TypeFound(), EndpointType::InternalSpeaker);
}

TEST_F(MonitorTuningLookupTest, FailsWhenEitherFileCannotBeRead) {
    // A damaged file is an error, not a reason to report that there is no tuning.
    ReplaceFile(Install("MONITOR-ABC", "headphone"), "<tuning>", {.Durable = false});
    EXPECT_THROW(TypeFound(), Exception);
    Install("MONITOR-ABC", "headphone");
    // Install is called here only for the path it returns. Neither failed lookup may mark the
    // endpoint as known.
    std::filesystem::remove(Install("Monitors_Falo_tuning", "headphone"));
    EXPECT_THROW(TypeFound(), FileNotFoundException);
    EXPECT_FALSE(_lookup->IsKnownMonitorEndpoint("monitor"));
}

} // namespace
} // namespace Orvex::Common::VolaroForMonitors
