/*
 * Pins down how the settings store treats settings.json, the copy it sets aside as
 * settings.json.bad, and what it logs meanwhile. A typical test writes raw content with Put, calls
 * the store through its interface, then compares file, copy and captured log. Common and
 * UserSettingsService are sections of that one JSON file, while the legacy section comes from the
 * platform's local settings. Put also empties the captured log, so a count taken later covers just
 * what followed it.
 */
#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "Orvex.Common/Storage/LocalFileStorage.h"
#include "base/Files.h"
#include "base/Text.h"
#include "parameter-records/GRESK/RunTimeParams.h"
#include "platform/Package.h"
#include "support/MachineFixture.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <csignal>

namespace Orvex::Common::Storage {
namespace {

namespace fs = std::filesystem;
using namespace AudioConfiguration;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr auto COMMON = StorageType::Common;
constexpr auto USER = StorageType::UserSettingsService;
constexpr auto LEGACY = StorageType::LegacyLocalSettings;

class LocalFileStorageTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        Boot();
        _storage = std::make_unique<LocalFileStorage>();
    }

    fs::path Path() const { return LocalCache() / "settings.json"; }
    // Parsing and printing again drops indentation and line ends but keeps the order of keys, so a
    // moved key is still noticed.
    std::string Compact() const { return JsonText(ParseJson(ReadFile(Path()))); }

    void Put(std::string_view content) const {
        ReplaceFile(Path(), content, {.Durable = false});
        Captured().Clear();
    }

    // The bytes have to survive unchanged under the other name, replacing a copy from an earlier
    // case. The single log line is counted since the last Put, or since the start of a test that
    // has none.
    void ExpectSetAside(std::string_view content) const {
        EXPECT_FALSE(exists(Path()));
        EXPECT_EQ(ReadFile(LocalCache() / "settings.json.bad"), content);
        EXPECT_EQ(Logged("Information _tryDeleteSettingsFile: Settings cleared"), 1);
    }

    std::unique_ptr<ILocalAppStorage> _storage;
};

TEST_F(LocalFileStorageTest, StartsWithAnEmptyFileThatReadsLeaveAlone) {
    EXPECT_TRUE(_storage->GetSetting(COMMON, "Key", true));
    EXPECT_EQ(ReadFile(Path()), "");
    // The whole log is compared, so one line more or less fails the test. The file is loaded
    // between entering and releasing the semaphore, and an empty file just needs initialization:
    // no warning, nothing set aside.
    EXPECT_THAT(Captured().Lines(),
                ElementsAre("Debug .cctor: settingsFile.json created", "Verbose GetSetting: Getting setting 'Key'",
                            "Verbose _getSetting: [Key][1] Waiting for settings file semaphore",
                            "Verbose _getSetting: [Key][2] Settings file semaphore entered",
                            "Information _loadFileUnsafe: Initialization of settings.json is needed",
                            "Verbose _getSetting: [Key][3] Releasing settings file semaphore",
                            "Verbose _getSetting: [Key][4] Settings file semaphore released",
                            "Verbose GetSetting: Setting 'Key' obtained: true"));
}

TEST_F(LocalFileStorageTest, WritesItsFormAndKeepsOrderStrangersAndPermissions) {
    // The first three bytes are the UTF-8 byte order mark, which must not count as damage.
    Put("\xEF\xBB\xBF"
        R"({"Common": {"B": 1, "Gone": 0, "A": 2}, "Stranger": [1.0, {}]})");
    // Set by hand so that a save which swaps in a new file is seen to carry the permissions over.
    fs::permissions(Path(), fs::perms(0600));
    EXPECT_TRUE(_storage->StoreSetting(USER, "B", "é"));
    EXPECT_TRUE(_storage->StoreSetting(COMMON, "B", GamingSubProfileType::Rts));
    // Keys are case-sensitive, so b becomes a new entry at the end, while B keeps its first place.
    // The offset is written as given, not turned into UTC.
    EXPECT_TRUE(_storage->StoreSetting(COMMON, "b", DateTimeOffset::TryParse("2030-01-02T05:04:05.5+02:00")));
    EXPECT_TRUE(_storage->RemoveSetting(COMMON, "Gone"));

    // The saved form has two-space indents and CRLF line ends, hence the replacement in the
    // expected text. The unknown Stranger section survives with 1.0 still a real number, and
    // UserSettingsService goes last because it is new.
    EXPECT_EQ(ReadFile(Path()), ReplaceAll(R"({
  "Common": {
    "B": "Rts",
    "A": 2,
    "b": "2030-01-02T05:04:05.5+02:00"
  },
  "Stranger": [
    1.0,
    {}
  ],
  "UserSettingsService": {
    "B": "é"
  }
})",
                                           "\n", "\r\n"));
    EXPECT_EQ(fs::status(Path()).permissions(), fs::perms(0600));
    EXPECT_EQ(Logged("Debug StoreSetting: Store settings [B, Rts] starts"), 1);

    _storage->ClearStorage(COMMON);
    EXPECT_EQ(Compact(), R"({"Stranger":[1.0,{}],"UserSettingsService":{"B":"é"}})");
}

TEST_F(LocalFileStorageTest, WhatChangesNothingWritesNothing) {
    _storage->StoreSetting(COMMON, "Key", 1);
    // The link holds on to the present inode. A save that renames a new file over settings.json
    // would leave the two names on different inodes, so equivalence at the end shows that no call
    // replaced the file.
    fs::create_hard_link(Path(), LocalCache() / "witness");

    EXPECT_TRUE(_storage->StoreSetting(COMMON, "Key", 1));
    EXPECT_TRUE(_storage->RemoveSetting(COMMON, "Other"));
    _storage->ClearStorage(USER);
    EXPECT_TRUE(equivalent(Path(), LocalCache() / "witness"));
}

TEST_F(LocalFileStorageTest, ReadsConvertAndSeeEveryChangeOfTheFile) {
    Put(R"({"Common": {"Text": "TRUE", "Number": 2, "Name": "rpg", "Null": null}})");
    EXPECT_TRUE(_storage->GetSetting<bool>(COMMON, "Text"));
    EXPECT_EQ(_storage->GetSetting<std::string>(COMMON, "Number"), "2");
    EXPECT_EQ(_storage->GetSetting<GamingSubProfileType>(COMMON, "Number"), GamingSubProfileType::Rts);
    EXPECT_EQ(_storage->GetSetting<GamingSubProfileType>(COMMON, "Name"), GamingSubProfileType::Rpg);
    // For an optional type a stored null is a value and beats the default true; for a plain
    // string, as in the next check, it gives way to the default.
    EXPECT_EQ(_storage->GetSetting<std::optional<bool>>(COMMON, "Null", true), std::nullopt);
    EXPECT_EQ(_storage->GetSetting<std::string>(COMMON, "Null", "default"), "default");
    EXPECT_TRUE(_storage->IsInSettings<std::string>(COMMON, "Null"));
    EXPECT_FALSE(_storage->IsInSettings<int>(COMMON, "number") || _storage->IsInSettings<int>(USER, "Number"));
    // The default is a function that reads the same store, so it has to run after the semaphore is
    // released, or the inner read would wait for its own caller.
    EXPECT_EQ(_storage->GetSetting<int>(COMMON, "Missing", [&] { return _storage->GetSetting<int>(COMMON, "Number"); }),
              2);

    // The new content has the same length, 3 in place of 2, and gets the old time back, so a cache
    // that relied on size or time would still answer 2.
    const auto time = last_write_time(Path());
    Put(R"({"Common": {"Text": "TRUE", "Number": 3, "Name": "rpg", "Null": null}})");
    last_write_time(Path(), time);
    EXPECT_EQ(_storage->GetSetting<int>(COMMON, "Number"), 3);

    _storage->StoreSetting(COMMON, "Flag", true);
    EXPECT_EQ(_storage->GetSetting<int>(COMMON, "Flag"), 1);
    EXPECT_EQ(_storage->GetSetting<std::optional<double>>(COMMON, "Flag"), 1.0);
}

TEST_F(LocalFileStorageTest, ADamagedFileIsSetAsideAndTheDefaultFollows) {
    constexpr std::string_view UNREADABLE = "Warning _loadFileUnsafe: Error reading settings from settings.json : ";
    constexpr std::string_view UNCONVERTIBLE = "Warning _getSetting: Cannot deserialize Common.Key | ";
    // Damage is tried at three depths: the whole file, a section that is no object, and a value
    // that does not convert. Null is of the last kind, as bool has no empty state. The 200,000
    // open brackets could exhaust the stack of a parser that recursed for each level.
    const std::pair<std::string, std::string_view> cases[] = {
        {"[]", UNREADABLE},
        {"7", UNREADABLE},
        {"  ", UNREADABLE},
        {R"({"Common": {"Key": tr)", UNREADABLE},
        {std::string(200'000, '['), UNREADABLE},
        {R"({"Common": 7})", "Warning _tryGetStorageUnsafe: Corrupted storage Common"},
        {R"({"Common": {"Key": "maybe"}})", UNCONVERTIBLE},
        {R"({"Common": {"Key": null}})", UNCONVERTIBLE},
    };
    for (const auto& [content, warning] : cases) {
        SCOPED_TRACE(content.substr(0, 40));
        Put(content);
        EXPECT_TRUE(_storage->GetSetting(COMMON, "Key", true));
        EXPECT_EQ(Logged(warning), 1);
        ExpectSetAside(content);
    }
}

TEST_F(LocalFileStorageTest, TheFileIsReadAsTextUpToTheEndOfItsObject) {
    const auto aside = LocalCache() / "settings.json.bad";
    // A second member means that the leading object is readable and gives that value; nullopt
    // means that the file is set aside. A byte that is not UTF-8 becomes U+FFFD inside a string,
    // does no harm after the closing brace, and breaks the object between its tokens.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"Common": {"Key": "a"}}})", "a"},
        {R"({"Common": {"Key": "a"}} and {"Common": 7)", "a"},
        {"{\"Common\": {\"Key\": \"a\xFF"
         "b\"}}",
         "a\xEF\xBF\xBD"
         "b"},
        {"{\"Common\": {\"Key\": \"a\"}}\xFF", "a"},
        {"{\"Common\": {\"Key\": \"a\",\xFF \"Other\": 1}}", std::nullopt},
        {"Key = a", std::nullopt},
        {R"([{"Common": {"Key": "a"}}])", std::nullopt},
    };
    for (const auto& [content, kept] : cases) {
        SCOPED_TRACE(content);
        // A copy left by the previous case would fail the later check that reading alone sets
        // nothing aside.
        fs::remove(aside);
        Put(content);
        EXPECT_EQ(_storage->GetSetting<std::string>(COMMON, "Key", "default"), kept.value_or("default"));
        if (!kept) {
            ExpectSetAside(content);
            continue;
        }
        EXPECT_FALSE(exists(aside));
        EXPECT_EQ(ReadFile(Path()), content);

        // What the store did not read would be lost with the first change, so the file stays beside as it was.
        EXPECT_TRUE(_storage->StoreSetting(COMMON, "New", 1));
        // The first store has already rewritten the file without the unread text, so the second
        // must neither warn again nor replace the copy.
        EXPECT_TRUE(_storage->StoreSetting(COMMON, "New", 2));
        EXPECT_EQ(Compact(), Format(R"({{"Common":{{"Key":"{}","New":2}}}})", *kept));
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_EQ(Logged("Warning _saveFileUnsafe: settings.json held text after its settings, or bytes that are not "
                         "UTF-8; it is kept as it was in settings.json.bad"),
                  1);
    }
}

TEST_F(LocalFileStorageTest, AStoreIntoACorruptSectionFailsOnce) {
    Put(R"({"Common": 7})");
    // This call moves the file away instead of replacing the 7, and its value is not stored. The
    // next call finds no file and starts a new one.
    EXPECT_FALSE(_storage->StoreSetting(COMMON, "Key", 1));
    ExpectSetAside(R"({"Common": 7})");
    EXPECT_TRUE(_storage->StoreSetting(COMMON, "Key", 2));
    EXPECT_EQ(Compact(), R"({"Common":{"Key":2}})");
}

TEST_F(LocalFileStorageTest, AReadOnlyFileDeniesEvenAStoreOfTheSameValue) {
    _storage->StoreSetting(COMMON, "Key", 1);
    const auto content = ReadFile(Path());
    EXPECT_TRUE(_storage->CanAccessJsonFile());
    fs::permissions(Path(), fs::perms(0444));
    EXPECT_FALSE(_storage->CanAccessJsonFile());
    EXPECT_TRUE(_storage->CanAccessJsonFile(FileAccess::Read));

    // The value is already there and needs no write, yet access is checked first and the call
    // fails.
    EXPECT_FALSE(_storage->StoreSetting(COMMON, "Key", 1));
    EXPECT_THAT(Captured().Lines("Warning"),
                ElementsAre(StartsWith("Warning _saveFile: Error writing settings to settings.json: Access to "
                                       "settings.json denied File is read only Created: 2")));
    // Renaming needs write access to the folder and not to the file, so even a read-only file can
    // be set aside.
    ExpectSetAside(content);
    EXPECT_FALSE(_storage->CanAccessJsonFile(FileAccess::Read));
    EXPECT_TRUE(_storage->StoreSetting(COMMON, "Key", 1));
}

TEST_F(LocalFileStorageTest, NothingIsWrittenOverAFileThatCouldNotBeRead) {
    // Reading the start of a process's memory fails with an input-output error.
    fs::remove(Path());
    // Opening the link works but reading fails, so the content is unknown rather than damaged.
    // Such a file must stay in place and not be set aside.
    fs::create_symlink("/proc/self/mem", Path());

    EXPECT_EQ(_storage->GetSetting(COMMON, "Key", 5), 5);
    EXPECT_THAT(Captured().Lines("Warning"),
                ElementsAre(HasSubstr("settings.json : Could not read 'settings.json': ")));
    EXPECT_FALSE(_storage->StoreSetting(COMMON, "Key", 1));
    EXPECT_FALSE(_storage->RemoveSetting(COMMON, "Key"));
    // A save by rename would have put a regular file here, and setting aside would have moved the
    // link.
    EXPECT_TRUE(is_symlink(Path()));
}

TEST_F(LocalFileStorageTest, ADiskThatFillsAtAnyByteLosesNothing) {
    constexpr std::string_view OLD = R"({"Common":{"Old":1}})";
    Put(OLD);
    // Exceeding the file size limit raises this signal, which by default ends the process. Once it
    // is ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered, so the usual one can be set again without privileges, and
    // before other code has to write.
    const auto storeWithRoomFor = [&](rlim_t bytes) {
        const rlimit tight{bytes, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        const bool isStored = _storage->StoreSetting(COMMON, "New", 2);
        ::setrlimit(RLIMIT_FSIZE, &usual);
        return isStored;
    };

    rlim_t room = 0;
    // Room grows byte by byte, so the write is cut at a different place on each failed round. The
    // bound of 100 ends the loop if no store succeeds.
    for (; room < 100 && !storeWithRoomFor(room); ++room) {
        ASSERT_EQ(ReadFile(Path()), OLD);
        ASSERT_EQ(std::distance(fs::directory_iterator(LocalCache()), {}), 1);
    }
    // The first success must come at exactly the new file's size. In the indented CRLF form this
    // content takes 53 bytes, so limits 0 to 52 fail and 53 succeeds.
    EXPECT_EQ(room, file_size(Path()));
    EXPECT_EQ(Compact(), R"({"Common":{"Old":1,"New":2}})");
}

TEST_F(LocalFileStorageTest, SearchesKeysInFileOrderAndSkipsWhatDoesNotConvert) {
    // With no entries to match, the malformed pattern gives an empty result; once there are
    // entries, the same pattern throws.
    EXPECT_THAT(_storage->GetEntriesByKeys<bool>(COMMON, "("), IsEmpty());
    Put(R"({"Common": {"Set_Z": true, "Set_bad": "maybe", "xSet_B": 1, "Set_A": false, "Set_a b": true}})");

    // Set_bad matches but is skipped with a log line, xSet_B fails the anchor, and the last key
    // contains a space. Unlike GetSetting, the search leaves the file in place after a value that
    // does not convert.
    EXPECT_THAT(_storage->GetEntriesByKeys<bool>(COMMON, R"(^Set_\S+$)"),
                ElementsAre(Pair("Set_Z", true), Pair("Set_A", false)));
    EXPECT_EQ(Logged("Matching storage setting is incompatible with TargetType."), 1);
    EXPECT_THROW(_storage->GetEntriesByKeys<bool>(COMMON, "("), ArgumentException);
    EXPECT_THAT(_storage->GetEntriesByKeys<bool>(COMMON, "t_B"), ElementsAre(Pair("xSet_B", true)));
}

TEST_F(LocalFileStorageTest, TheLegacySectionIsReadByTypeAndNeverWritten) {
    Platform::Current().ApplicationData->SetLocalSettings({{"Count", 7}, {"Colour", std::string("red")}});

    EXPECT_TRUE(_storage->IsInSettings<bool>(LEGACY, "Count"));
    EXPECT_EQ(_storage->GetSetting<std::optional<std::int32_t>>(LEGACY, "Count"), 7);
    // The value was set as a 32-bit integer, and legacy values are not converted as those in the
    // JSON file are, so the 64-bit request gets its default.
    EXPECT_EQ(_storage->GetSetting<std::int64_t>(LEGACY, "Count", 1), 1);
    EXPECT_EQ(Logged("Impossible to cast the retrieved setting to a given type. Key: Count, returning null instead"),
              1);
    EXPECT_EQ(_storage->GetSetting(LEGACY, "Missing", 2), 2);
    EXPECT_EQ(Logged("Missing not found in settings. "), 1);
    EXPECT_THAT(_storage->GetEntriesByKeys<std::string>(LEGACY, "^Co"), ElementsAre(Pair("Colour", "red")));
    // Here a malformed pattern is logged and gives no entries, where the JSON sections throw.
    EXPECT_THAT(_storage->GetEntriesByKeys<std::string>(LEGACY, "("), IsEmpty());
    EXPECT_EQ(Logged("Error _getLegacyEntries: Failed to get entries from legacy storage"), 1);

    const auto isRefused = ThrowsMessage<ArgumentException>("Local settings storage is read only");
    EXPECT_THAT([&] { _storage->StoreSetting(LEGACY, "Count", 8); }, isRefused);
    EXPECT_THAT([&] { _storage->RemoveSetting(LEGACY, "Count"); }, isRefused);
    EXPECT_THAT([&] { _storage->ClearStorage(LEGACY); }, isRefused);
}

TEST_F(LocalFileStorageTest, TypedMembersKeepTheirKeysAndForms) {
    auto& storage = *_storage;
    EXPECT_FALSE(storage.HasSyncedProfileWithExistAppService() || storage.IsActionRequiredDialogShown() ||
                 storage.IsUserIDAvailable() || storage.GetProfileParameters() || storage.GetUserID());
    EXPECT_EQ(storage.GetPhrtfBackendStage("prod"), "prod");

    storage.StoreProfileParameters(std::nullopt);
    storage.StorePerformanceMode(false);
    storage.StoreUserGraphicEqualizerSettings(ProfileType::Custom2, std::nullopt);
    storage.StoreGreskParameters(SpatialSound::GRESK::RunTimeParams{.EnableUpmixer = true});
    storage.StoreGamingSubProfile(GamingSubProfileType::Rts);
    storage.SetHasSyncedProfileWithExistAppService();
    storage.StoreUpdateDetectedVersion({10, 0, 19041, 1});
    storage.StoreUserSelectedTheme("Dark");
    storage.SetDownlinkNsLevel(QexUtilities::NoiseSuppressionLevel::High);
    storage.SetNoiseCompensationEnabled(true);
    storage.SetActionRequiredDialogDisplayed();
    storage.SetPhrtfBackendStage("beta");
    storage.StoreUserID("id");

    // Keys follow the order of the calls, apart from the theme, which has its own section. Forms
    // differ by member: two flags are the text "true", NoiseCompensation is a JSON boolean, and an
    // empty optional keeps its key with null.
    EXPECT_EQ(Compact(), R"({"Common":{"JuvProfile":null,"JuvPerformanceMode":false,"UserGeqSetting_Custom2":null,)"
                         R"("GreskRuntimeParams":{"enable_upmixer":true},"JuvGamingSubProfile":"Rts",)"
                         R"("HasSyncedProfile":"true","LastAppVersion":"10.0.19041.1","DownlinkNsLevel":"High",)"
                         R"("NoiseCompensation":true,"DisplayActionRequiredDialog":"true","PhrtfBackendStage":"beta",)"
                         R"("InstallationId":"id"},"UserSettingsService":{"SelectedAppTheme":"Dark"}})");
    EXPECT_TRUE(storage.HasSyncedProfileWithExistAppService() && storage.IsActionRequiredDialogShown() &&
                storage.IsUserIDAvailable());
    EXPECT_EQ(storage.GetProfileParameters(), std::nullopt);
    // Compared with false itself, because an empty optional would also count as false in a
    // condition.
    EXPECT_EQ(storage.GetPerformanceMode(), false);
    EXPECT_EQ(storage.GetGreskParameters().value().EnableUpmixer, true);
    EXPECT_EQ(storage.GetGamingSubProfile(), GamingSubProfileType::Rts);
    EXPECT_EQ(storage.GetUpdateDetectedVersion(), "10.0.19041.1");
    EXPECT_EQ(storage.GetUserSelectedTheme(), "Dark");
    EXPECT_EQ(storage.GetLastDownlinkNsLevel(), QexUtilities::NoiseSuppressionLevel::High);
    EXPECT_EQ(storage.GetLastNcpValue(), true);
    EXPECT_EQ(storage.GetPhrtfBackendStage("prod"), "beta");
    EXPECT_EQ(storage.GetUserID(), "id");

    storage.ClearPeformanceMode();
    storage.ClearUpdateDetectedVersion();
    EXPECT_EQ(storage.GetPerformanceMode(), std::nullopt);
    EXPECT_EQ(storage.GetUpdateDetectedVersion(), "");
}

TEST_F(LocalFileStorageTest, AProfileAndItsEqualizerComeBackAsTheyWent) {
    ProfileParameters profile(ProfileType::Custom2);
    profile.IsVolumeLevelerEnabled = false;
    profile.CustomEqualizerSettings.emplace().SetUser10Gain(3, -40);
    _storage->StoreProfileParameters(profile);
    _storage->StoreUserGraphicEqualizerSettings(ProfileType::Custom2, profile.CustomEqualizerSettings);

    EXPECT_EQ(_storage->GetProfileParameters(), profile);
    EXPECT_EQ(_storage->GetUserGraphicEqualizerSettings(ProfileType::Custom2), profile.CustomEqualizerSettings);
    // The profile type is part of the key, so what was stored for Custom2 does not appear here.
    EXPECT_EQ(_storage->GetUserGraphicEqualizerSettings(ProfileType::Custom3), std::nullopt);
}

} // namespace
} // namespace Orvex::Common::Storage
