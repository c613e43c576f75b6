/*
 * Checks the pair of files that keep a personal HRTF: a configuration, which names a settings file
 * and holds its checksum, and the settings file itself. Most tests write a pair, load it through
 * the provider, and look at the result, the log and which files remain. Damaged pairs are deleted,
 * whereas files that merely cannot be opened are kept. The last tests tie the stored state to the
 * connected headset and to the toast shown when it is disconnected.
 */
#include "Orvex.Common/OemPeripheralDevices/PeripheralFixture.h"
#include "Orvex.Common/Phrtf/PhrtfProvider.h"
#include "Orvex.Common/Phrtf/TypeConversionExtensions.h"
#include "base/Files.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "host/StandIns/Toasts.h"

namespace Orvex::Common::Phrtf {
namespace {

using std::filesystem::exists;
using testing::HasSubstr;

// The file name is the prefix phrtf_ followed by the capture's uuid in lower case and without
// braces. The settings below spell the same uuid in upper case with braces.
constexpr std::string_view SETTINGS_NAME = "phrtf_0a1b2c3d-0000-4000-8000-00000000abcd.json";

// Written differently from the provider's own output on purpose: a date with an offset, a version
// with a leading zero and a letter outside ASCII. The checksum covers only the three virtualizer
// values, so the name and date could change without breaking it.
constexpr std::string_view SETTINGS = R"({"personalized_hrtf": {
  "phrtf_capture_metadata": {"uuid": "{0A1B2C3D-0000-4000-8000-00000000ABCD}", "name": "Ann",
                             "phrtf_creation_date": "2029-05-06T07:08:09.5+02:00"},
  "virtualizer_parameters": {"room_model": "café", "carrow_coefficients_version": "1.02.0",
                             "carrow_coefficients": [1, -2, 2147483647]}}})";

// printf '{\r\n  "carrow_coefficients": [\r\n    1,\r\n    -2,\r\n    2147483647\r\n  ],\r\n%s\r\n%s\r\n}'
//     '  "carrow_coefficients_version": "1.2.0",' '  "room_model": "caf?"' | md5sum
constexpr std::string_view CHECKSUM = "D14FF1C78B3A158367FDC5C0D74E043F";

// Either half of the link between the two files can be replaced, which lets a test break the name
// or the checksum alone.
std::string Config(std::string_view settingsName = SETTINGS_NAME, std::string_view checksum = CHECKSUM) {
    return Format(R"({{"phrtf_active": true, "settings_file": "{}", "correlation_id": "{}"}})", settingsName, checksum);
}

class PhrtfProviderTest : public OemPeripheralDevices::PeripheralFixture {
protected:
    // The first endpoint is the default one, and it belongs to the model that supports a
    // personalised HRTF.
    void SetUp() override {
        StartWithPeripherals(PcWith({"VID_3285&PID_0A96", "VID_3285&PID_0AA6"}));
        _provider = std::make_shared<PhrtfProvider>();
    }

    std::filesystem::path ConfigFile() const { return LocalCache() / "phrtf.json"; }
    std::filesystem::path SettingsFile() const { return LocalCache() / SETTINGS_NAME; }

    // Also resets the removal flag and the captured log. Tests that write several pairs in a loop
    // can then expect a count of one in each round.
    void WriteFiles(std::string_view config = Config(), std::string_view settings = SETTINGS) {
        ReplaceFile(ConfigFile(), config, {.Durable = false});
        ReplaceFile(SettingsFile(), settings, {.Durable = false});
        _provider->SetIsPhrtfConfigFileRemoved(false);
        Captured().Clear();
    }

    // Mirrors normal use: the current configuration decides which settings file is read and what
    // its checksum must be.
    std::optional<PhrtfSettings> Load() { return _provider->GetCachedSettings(_provider->GetCurrentConfiguration()); }

    std::shared_ptr<IPhrtfProvider> _provider;
};

TEST_F(PhrtfProviderTest, WithoutFilesNothingIsActiveAndNothingIsSaid) {
    EXPECT_EQ(_provider->GetCurrentConfiguration(), PhrtfConfiguration());
    EXPECT_FALSE(Load() || _provider->GetCachedSettings(Guid()) || _provider->IsPhrtfActive());
    EXPECT_EQ(Logged("PHRTF") + Logged("Phrtf"), 0);
    EXPECT_TRUE(_provider->TryRemovePhrtfCache());
    // An empty configuration simply yields no settings, as above, but a null one is an error of
    // the caller.
    EXPECT_THROW(_provider->GetCachedSettings(std::nullopt), ArgumentNullException);
}

TEST_F(PhrtfProviderTest, AcceptsAnotherWritersFilesByTheirChecksum) {
    WriteFiles();
    EXPECT_TRUE(_provider->IsPhrtfActive());
    const auto tuning = TypeConversionExtensions::ToHeadphoneTuningV2(Load().value().PersonalizedHrtf);
    EXPECT_THAT(tuning.Virtualizerparameters.CarrowCoefficients, testing::ElementsAre(1, -2, 2147483647));
    // The parts of the version are read as numbers, so 1.02.0 becomes 1.2.0. The checksum is taken
    // over this normalised form.
    EXPECT_EQ(tuning.Virtualizerparameters.CarrowCoefficientsVersion, "1.2.0");
}

TEST_F(PhrtfProviderTest, SavesAPairThatReadsBackAndRemovesItOnRequest) {
    const auto settings = DeserializeJson<PhrtfSettings>(SETTINGS);
    PhrtfConfiguration config;
    config.ServerResponse = PhrtfServerResponse::NeedsRecapture;
    // Fills in the file name and the checksum from the settings. The text expected below shows the
    // same checksum as the constant, so pairs saved here and pairs from another writer are
    // interchangeable.
    config.AssignNewSettingsFile(settings);
    ASSERT_TRUE(_provider->SaveSettings(settings) && _provider->SaveCurrentConfiguration(config));

    // The exact text matters to other readers: lines end in CR LF, the server response is stored
    // as a number, and unset members are written as null.
    EXPECT_EQ(ReadFile(ConfigFile()), "{\r\n"
                                      "  \"phrtf_active\": false,\r\n"
                                      "  \"settings_file\": \"phrtf_0a1b2c3d-0000-4000-8000-00000000abcd.json\",\r\n"
                                      "  \"correlation_id\": \"D14FF1C78B3A158367FDC5C0D74E043F\",\r\n"
                                      "  \"server_response\": 7,\r\n"
                                      "  \"user_id\": null,\r\n"
                                      "  \"okta_user_id\": null,\r\n"
                                      "  \"user_profile\": null\r\n"
                                      "}");
    // Dates are saved in UTC, so 07:08:09.5 at +02:00 becomes 05:08:09.5.
    EXPECT_THAT(ReadFile(SettingsFile()), HasSubstr(R"("phrtf_creation_date": "2029-05-06T05:08:09.5+00:00")"));
    EXPECT_FALSE(_provider->IsPhrtfActive());
    EXPECT_EQ(Load(), settings);
    EXPECT_FALSE(_provider->SaveSettings(PhrtfSettings()));

    EXPECT_TRUE(_provider->TryRemovePhrtfCache());
    // Removal on request leaves the flag unset. It is raised only when the provider itself
    // discards a damaged pair.
    EXPECT_FALSE(exists(ConfigFile()) || exists(SettingsFile()) || _provider->IsPhrtfConfigFileRemoved());
}

TEST_F(PhrtfProviderTest, RemovesWhatIsDamagedOrDoesNotBelongTogether) {
    const std::string good(SETTINGS);
    // Line is the log text expected exactly once. In the first six rows the configuration leads to
    // the settings file, whose checksum or content then fails, and both files go. In the last four
    // no usable configuration points to that file, so only the configuration is removed. Among the
    // finer rules, the checksum is compared with regard to case, a version of one part is
    // unreadable, and phrtf_active must be a real boolean.
    const struct {
        std::string Config;
        std::string Settings;
        std::string_view Line;
        bool KeepsSettings = false;
    } cases[] = {
        {Config(), ReplaceAll(good, "-2", "-3"), "Settings file has invalid checksum."},
        {Config(SETTINGS_NAME, ToLower(CHECKSUM)), good, "Settings file has invalid checksum."},
        {Config(), "", "Error GetCachedSettings: Unable to read"},
        {Config(), ReplaceAll(good, "1.02.0", "1"), "Error GetCachedSettings: Unable to read"},
        {Config(), ReplaceAll(good, "-00000000ABCD", ""), "Error GetCachedSettings: Unable to read"},
        {Config(), ReplaceAll(good, "2029-05", "never"), "Error GetCachedSettings: Unable to read"},
        {Config("phrtf_other.json"), good, "Unable to find PHRTF settings file", true},
        {"", good, "Warning GetCurrentConfiguration: Unable to read", true},
        {ReplaceAll(Config(), "true", "1"), good, "Warning GetCurrentConfiguration: Unable to read", true},
        {ReplaceAll(Config(), "correlation_id", "x"), good, "Warning GetCurrentConfiguration: Unable to read", true},
    };
    for (const auto& [config, settings, line, keepsSettings] : cases) {
        SCOPED_TRACE(config + settings);
        WriteFiles(config, settings);
        EXPECT_FALSE(Load());
        EXPECT_EQ(Logged(line), 1);
        EXPECT_FALSE(exists(ConfigFile()));
        EXPECT_EQ(exists(SettingsFile()), keepsSettings);
        EXPECT_TRUE(_provider->IsPhrtfConfigFileRemoved());
    }
}

TEST_F(PhrtfProviderTest, ByItsUuidACaptureNeedsNoConfiguration) {
    const auto uuid = Guid::TryParse("0a1b2c3d-0000-4000-8000-00000000abcd").value();
    WriteFiles(Config(SETTINGS_NAME, "other"));
    // A lookup by uuid finds the file by its name and ignores the checksum in the configuration,
    // which is wrong here.
    EXPECT_TRUE(_provider->GetCachedSettings(uuid));

    WriteFiles(Config(), "{");
    EXPECT_FALSE(_provider->GetCachedSettings(uuid) || exists(SettingsFile()));
    // The unreadable capture is deleted, but the configuration was not consulted and therefore
    // stays.
    EXPECT_TRUE(exists(ConfigFile()));
}

TEST_F(PhrtfProviderTest, FollowsNoNameButThatOfACapture) {
    // The folder must exist for "phrtf_/../other.json" to lead to a real file. Otherwise that name
    // would fail merely because it cannot be resolved.
    std::filesystem::create_directory(LocalCache() / "phrtf_");
    const auto outside = LocalCache().parent_path() / "phrtf_x.json";
    for (const std::string& name : {std::string("other.json"), std::string("../phrtf_x.json"),
                                    std::string("phrtf_/../other.json"), outside.string()}) {
        SCOPED_TRACE(name);
        // Joining an absolute path to a folder gives the absolute path itself, so each name, the
        // last included, leads to a real file with valid settings. Only the rule for names can
        // refuse it.
        ReplaceFile(LocalCache() / name, SETTINGS);
        WriteFiles(Config(name));
        EXPECT_FALSE(Load());
        EXPECT_EQ(Logged("Unable to find PHRTF settings file"), 1);

        // The failed load has deleted the configuration, so it is written again. Removal must
        // ignore the name as well, or it would delete a file that is not a capture.
        WriteFiles(Config(name));
        EXPECT_TRUE(_provider->TryRemovePhrtfCache());
        EXPECT_TRUE(exists(LocalCache() / name));
    }
}

TEST_F(PhrtfProviderTest, AFileThatCannotBeReachedCostsNeitherFile) {
    for (const auto& file : {ConfigFile(), SettingsFile()}) {
        WriteFiles();
        // A link to itself fails to open, even for root, and could be removed.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(file, file);

        EXPECT_FALSE(Load());
        EXPECT_EQ(Logged("Unable to read content of PHRTF file"), 1);
        // The link's own status is asked for, because a plain exists() would follow the loop and
        // throw.
        EXPECT_TRUE(exists(symlink_status(ConfigFile())) && exists(symlink_status(SettingsFile())));
        EXPECT_FALSE(_provider->IsPhrtfConfigFileRemoved());
    }
}

TEST_F(PhrtfProviderTest, NamesTheActiveEndpointOnlyWhileItSupportsAPersonalisedHrtf) {
    EXPECT_EQ(_provider->GetActivePhrtfOemAudioRendererId(), "VID_3285&PID_0A96");
    EXPECT_TRUE(_provider->IsPhrtfOemActive() && _provider->IsPhrftOemConnected());

    // The headset stays connected and remains the default. Only its model loses the support, which
    // is enough to leave no active renderer.
    Table().Headsets()[3]->SetIsPhrtf(false);
    EXPECT_EQ(_provider->GetActivePhrtfOemAudioRendererId(), "");
}

TEST_F(PhrtfProviderTest, TheDisconnectToastOffersToSignOutOnlyWhileActive) {
    const auto& model = *Table().Headsets()[3];
    // The toast is shown even when no HRTF is active, but nothing is returned because there is no
    // answer to wait for.
    EXPECT_EQ(_provider->DisconnectOemHeadset("", model), nullptr);
    EXPECT_THAT(Host::ReadToasts(Context().Home).at(0),
                HasSubstr("<text>RIG-900 MAX HX disconnected</text><text>Connect your headset again to go on listening "
                          "with Orvex Volaro for Headphones.</text>"));

    WriteFiles();
    const auto toast = _provider->DisconnectOemHeadset("", model);
    ASSERT_NE(toast, nullptr);
    EXPECT_THAT(toast->Content(),
                testing::ContainsRegex(R"("OK" arguments="ol-aurisyn://phrtf/logout/FromToast/True".*)"
                                       R"("Cancel" arguments="[^"]*/FromToast/False")"));

    // Hiding the toast or failing to show it is no answer, so the wait goes on until the minute
    // has passed on the test clock. After that the provider hands out a fresh handle, so a later
    // toast does not find its wait already over.
    const auto handle = _provider->ToastWaitHandle();
    toast->Dismissed().Raise(Platform::ToastDismissalReason::ApplicationHidden);
    toast->Failed().Raise(-1);
    EXPECT_FALSE(handle->IsComplete());
    Clock().Advance(std::chrono::minutes(1));
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_FALSE(_provider->ToastWaitHandle()->IsComplete());
}

} // namespace
} // namespace Orvex::Common::Phrtf
