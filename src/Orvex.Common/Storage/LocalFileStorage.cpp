/*
 * Keeps settings in one JSON file that the processes of a package share, with a section per
 * storage type, and reads legacy values from the platform's local settings. Reads and changes of
 * the file hold a named semaphore; the methods ending in Unsafe count on their caller for that
 * hold. A load reads the text from disk and reuses the last parse when the text is the same. A
 * file that is corrupt or denied is renamed aside, after which the store starts from an empty
 * root. Failed stores and removals end in Succeeds, which turns the exception into false.
 */
#include "Orvex.Common/Storage/LocalFileStorage.h"

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Storage/UnathorizedFileAccessException.h"
#include "Orvex.Common/Utilities/TextUtilities.h"
#include "base/Files.h"
#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace Orvex::Common::Storage {

namespace fs = std::filesystem;

/// What one load found.
struct LocalFileStorage::Content {
    // The bytes as read from disk. _loadFileUnsafe compares them to reuse a parse, and
    // _saveFileUnsafe to skip a write that changes nothing.
    std::string Text;
    // Starts as an empty object, not null, so a missing or empty file behaves like a store without
    // sections.
    JsonValue Root = JsonValue::object();
    /// Why a file that is still there, and may be intact, could not be read. Nothing may be saved over it.
    std::exception_ptr ReadFailure;
    /// False when the file also held text after the root, or bytes that are not UTF-8, which a save drops.
    bool IsAllOfText = true;
};

namespace {

constexpr std::string_view FILE_NAME = "settings.json";
// Gives settings.json.bad; there is one such file, so a later one replaces the earlier.
constexpr std::string_view SET_ASIDE_SUFFIX = ".bad";

fs::path GetFilePath() {
    try {
        return Platform::Current().ApplicationData->LocalCacheFolder() / FILE_NAME;
    } catch (const std::exception&) {
        throw IOException(Format("Cannot retrieve LocalCacheFolder/{} file path", FILE_NAME), std::current_exception());
    }
}

/// Takes no semaphore, so it must never touch a file that is there: another process may just have written it.
void CreateSettingsFile() {
    const auto site = CallSite().As(".cctor");
    try {
        const auto path = GetFilePath();
        RemoveAbandonedTemporaryFiles(path.parent_path());
        // O_EXCL makes open fail with EEXIST instead of opening a file that is there, so an
        // existing file counts as success and keeps its contents.
        const FileDescriptor created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!created && errno != EEXIST) {
            ThrowFileError(errno, "create", path);
        }
        Log::Debug(site, "settingsFile.json {}", created ? "created" : "exists");
    } catch (const std::exception& failure) {
        Log::Fatal({failure, site}, "Could not create {} file", FILE_NAME);
    }
}

// The family name is part of the semaphore's name, so processes of one package meet on the same
// semaphore.
std::unique_ptr<Platform::INamedSemaphore> OpenSemaphore(const char* nameSuffix) {
    return Platform::Current().Semaphores->Open(Platform::Current().Package->FamilyName() + nameSuffix);
}

/// Holds the file semaphore for a scope, and says so in the name of the operation that holds it.
class [[nodiscard]] FileSemaphoreHold {
public:
    explicit FileSemaphoreHold(Platform::INamedSemaphore& semaphore, std::optional<std::string_view> key = std::nullopt,
                               CallSite site = {})
        : _prefix(key && Log::IsEnabled(LogLevel::Verbose) ? Format("[{}]", *key) : ""), _site(site) {
        Log::Verbose(_site, "{}[1] Waiting for settings file semaphore", _prefix);
        _lock = std::unique_lock(semaphore);
        Log::Verbose(_site, "{}[2] Settings file semaphore entered", _prefix);
    }

    FileSemaphoreHold(const FileSemaphoreHold&) = delete;
    FileSemaphoreHold& operator=(const FileSemaphoreHold&) = delete;

    // Unlocks by hand, because the member would release the lock after this body, too late for the
    // last message to be true.
    ~FileSemaphoreHold() {
        Log::Verbose(_site, "{}[3] Releasing settings file semaphore", _prefix);
        _lock.unlock();
        Log::Verbose(_site, "{}[4] Settings file semaphore released", _prefix);
    }

private:
    std::string _prefix;
    CallSite _site;
    std::unique_lock<Platform::INamedSemaphore> _lock;
};

template <class Kind>
bool Is(const std::exception& failure) {
    return dynamic_cast<const Kind*>(&failure) != nullptr;
}

/// Tracks the failure that is being handled, a denied access with what is known of the file, and answers what it
/// tracked. The text is `opening`, the file's name, `separator` and the message without the user's folders.
std::exception_ptr TrackFileFailure(const std::exception& failure, const fs::path& path, std::string_view opening,
                                    std::string_view separator, CallSite site = {}) {
    const auto track = [&](const std::exception& tracked) {
        Track::Warning({tracked, site}, "{} {}{}{}", opening, FILE_NAME, separator,
                       Utilities::TextUtilities::RemovePath(tracked.what(), FILE_NAME));
    };
    // Call this from a catch block: std::current_exception is null elsewhere, and both branches
    // depend on it.
    if (!Is<UnauthorizedAccessException>(failure)) {
        track(failure);
        return std::current_exception();
    }
    const UnathorizedFileAccessException denied(std::current_exception(), failure.what(), path);
    track(denied);
    return std::make_exception_ptr(denied);
}

/// As a text reader reads the file: what follows the root is not read, and bytes that are not UTF-8 read as U+FFFD.
JsonValue ParseRoot(const std::string& text, bool& isAllOfText) {
    // A root such as [1] parses but still throws, with "holds a JSON array" in the message, since
    // sections need an object around them.
    auto root = ParseFirstJsonValue(DecodeText(text), isAllOfText);
    if (!root.is_object()) {
        throw JsonSerializationException(Format("Expected an object, but the file holds a JSON {}.", root.type_name()));
    }
    return root;
}

/// Before a save drops what the store did not read, a person may want it: the file stays beside, as it was.
void KeepAsItWas(std::string_view text, const fs::path& path, ReplaceOptions options, CallSite site = {}) {
    options.Mode |= S_IRUSR | S_IWUSR;
    ReplaceFile(fs::path(path) += SET_ASIDE_SUFFIX, text, options);
    Log::Warning(site, "{0} held text after its settings, or bytes that are not UTF-8; it is kept as it was in {0}{1}",
                 FILE_NAME, SET_ASIDE_SUFFIX);
}

/// Null when the object has no such member.
template <class Object>
Object* MemberOf(Object& object, std::string_view name) {
    const auto member = object.find(name);
    return member != object.end() ? &*member : nullptr;
}

/// Hands `take` each entry whose key contains a match; `take` answers whether its value was of the right type.
void GetMatchingEntries(const auto& entries, std::string_view keyRegex, const auto& take) {
    if (entries.empty()) {
        return;
    }
    const RE2 pattern(keyRegex, RE2::Quiet);
    if (!pattern.ok()) {
        throw ArgumentException(Format("Invalid pattern '{}': {}", keyRegex, pattern.error()));
    }
    for (const auto& [key, value] : entries) {
        // A partial match accepts the pattern anywhere in the key: Geq finds UserGeqSetting, while
        // ^Geq does not. The take function runs after a match, so the values of other keys are not
        // converted.
        if (RE2::PartialMatch(key, pattern) && !take(key, value)) {
            Log::Debug(CallSite().As("_getMatchingEntries"),
                       "Matching storage setting is incompatible with TargetType.");
        }
    }
}

// Callers run this before Succeeds, so a change to the legacy settings raises to the user of the
// store instead of becoming false.
void ValidateWriteAccess(StorageType storage) {
    if (storage == StorageType::LegacyLocalSettings) {
        throw ArgumentException("Local settings storage is read only");
    }
}

/// For work that tracks its own failure.
bool Succeeds(FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Platform::IApplicationData& ApplicationData() {
    return *Platform::Current().ApplicationData;
}

} // namespace

LocalFileStorage::LocalFileStorage()
    : _fileSemaphore(OpenSemaphore("_FileStorageSemaphore")),
      _legacyStorageSemaphore(OpenSemaphore("_LegacyStorageSemaphore")) {
    // Both semaphores are opened for each instance, but the file is created once per process.
    // CreateSettingsFile catches its exceptions, so a failed attempt also counts as done and is
    // not repeated.
    static std::once_flag once;
    std::call_once(once, CreateSettingsFile);
}

bool LocalFileStorage::IsInSettings(ISettingTarget& target, StorageType storage, std::string_view key) {
    // The legacy check is for presence alone, whereas the file check below also converts, so a
    // value of another type answers false there and sets the file aside.
    if (storage == StorageType::LegacyLocalSettings) {
        return _isInLegacySettings(key);
    }
    Log::Verbose("Checking existence of '{}'", key);
    const bool isFound = _getSetting(target, storage, key);
    Log::Verbose("Setting '{}' exists: {}", key, isFound);
    return isFound;
}

void LocalFileStorage::GetSetting(ISettingTarget& target, StorageType storage, std::string_view key) {
    if (storage == StorageType::LegacyLocalSettings) {
        _getLegacySetting(target, key);
        return;
    }
    Log::Verbose("Getting setting '{}'", key);
    _getSetting(target, storage, key);
    // _getSetting has given the semaphore back by now. The default function may use the store
    // itself, and would wait on its own caller if it ran under the hold.
    target.FallBack();
    Log::Verbose("Setting '{}' obtained: {}", key, target);
}

// The handler runs while the semaphore is held, so it must not call back into the store.
void LocalFileStorage::GetEntriesByKeys(ISettingTarget& target, StorageType storage, std::string_view keyRegex,
                                        KeyHandler onTaken) {
    if (storage == StorageType::LegacyLocalSettings) {
        _getLegacyEntries(target, keyRegex, onTaken);
    } else {
        _getEntries(target, storage, keyRegex, onTaken);
    }
}

bool LocalFileStorage::StoreSetting(const ISettingValue& value, StorageType storage, std::string_view key) {
    Log::Debug("Store settings [{}, {}] starts", key, value);
    ValidateWriteAccess(storage);
    const auto store = [&](JsonValue& root) {
        const auto section = EnumName(storage);
        // An absent section is added here. When the name is taken by something else, such as the
        // number 5, the lookup tries to set the file aside and answers null, emplace refuses, and
        // the store answers false. If the file was moved, the next store starts from an empty
        // root.
        if (!_tryGetStorageUnsafe(root, storage) && !root.emplace(section, JsonValue::object()).second) {
            throw ArgumentException(Format("Cannot add the section {} beside a member of that name.", section));
        }
        JsonValue stored;
        value.WriteJson(JsonWriter(stored, {.EnumsAsNames = true, .OmitNulls = true}));
        root[section][std::string(key)] = std::move(stored);
        return true;
    };
    return Succeeds([&] {
        Log::Verbose("Storing setting '{}': {}", key, value);
        _saveFile(store);
        Log::Verbose("Setting '{}' stored", key);
    });
}

bool LocalFileStorage::IsKnownToLack(StorageType storage, std::string_view key) {
    if (storage == StorageType::LegacyLocalSettings) {
        return !_isInLegacySettings(key);
    }
    const FileSemaphoreHold hold(*_fileSemaphore, key);
    const auto content = _loadFileUnsafe();
    const auto* stored = _findUnsafe(content->Root, storage, key);
    // A read failure also comes with an empty root, so a missing key proves nothing then. A stored
    // null counts as lacking.
    return !content->ReadFailure && (!stored || stored->is_null());
}

bool LocalFileStorage::RemoveSetting(StorageType storage, std::string_view key) {
    ValidateWriteAccess(storage);
    return Succeeds([&] {
        Log::Verbose("Removing setting '{}'", key);
        _saveFile([&](JsonValue& root) {
            auto* section = _tryGetStorageUnsafe(root, storage);
            // Erasing an absent key gives 0, so nothing is saved, yet the removal still counts as
            // a success.
            return section && section->erase(std::string(key)) != 0;
        });
        Log::Verbose("Setting '{}' removed", key);
    });
}

void LocalFileStorage::ClearStorage(StorageType storage) {
    ValidateWriteAccess(storage);
    Succeeds([&] {
        Log::Verbose("Clearing settings");
        _saveFile([&](JsonValue& root) { return root.erase(EnumName(storage)) != 0; });
        Log::Verbose("Settings cleared");
    });
}

bool LocalFileStorage::CanAccessJsonFile(FileAccess mode) {
    const FileSemaphoreHold hold(*_fileSemaphore);
    try {
        const auto& path = _filePath();
        if (mode != FileAccess::Read && IsReadOnly(path)) {
            return false;
        }
        int access = O_RDONLY;
        if (mode == FileAccess::ReadWrite) {
            access = O_RDWR;
        } else if (mode == FileAccess::Write) {
            access = O_WRONLY;
        }
        // An exclusive lock is the nearest that this platform has to opening a file without sharing.
        return ::flock(OpenFile(path, access).Get(), LOCK_EX | LOCK_NB) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool LocalFileStorage::_getSetting(ISettingTarget& target, StorageType storage, std::string_view key) {
    const FileSemaphoreHold hold(*_fileSemaphore, key);
    const auto content = _loadFileUnsafe();
    const auto* stored = _findUnsafe(content->Root, storage, key);
    if (!stored) {
        return false;
    }
    try {
        target.Convert(JsonReader(*stored));
        return true;
    } catch (const std::exception& failure) {
        Track::Warning(failure, "Cannot deserialize {}.{}", storage, key);
        // One value of the wrong type costs the whole file: the other settings are set aside with
        // it. The hold is still in force, so no process that uses this semaphore can have replaced
        // the file since it was read.
        _tryDeleteSettingsFile();
        return false;
    }
}

void LocalFileStorage::_getEntries(ISettingTarget& target, StorageType storage, std::string_view keyRegex,
                                   KeyHandler onTaken) {
    const FileSemaphoreHold hold(*_fileSemaphore, keyRegex);
    const auto content = _loadFileUnsafe();
    if (const auto* section = _tryGetStorageUnsafe(content->Root, storage)) {
        GetMatchingEntries(section->get_ref<const JsonValue::object_t&>(), keyRegex,
                           [&](std::string_view key, const JsonValue& stored) {
                               // A failure here is kept to its own entry: the handler is not
                               // called for it and the file stays in place, unlike in _getSetting.
                               return Succeeds([&] {
                                   target.Convert(JsonReader(stored));
                                   onTaken(key);
                               });
                           });
    }
}

void LocalFileStorage::_saveFile(FunctionRef<bool(JsonValue&)> modifyCache) {
    // One hold spans load, change and write; with a gap between them, another process's save could
    // be overwritten with older content.
    const FileSemaphoreHold hold(*_fileSemaphore);
    fs::path path;
    try {
        path = _filePath();
        const auto content = _loadFileUnsafe();
        // The root is empty after a failed read, and saving it would wipe out settings that may be
        // intact.
        if (content->ReadFailure) {
            std::rethrow_exception(content->ReadFailure);
        }
        // Works on a copy, because the content may be the shared last parse, which must keep
        // matching its text even if the change or the write fails. A false from the function means
        // there is nothing to save.
        if (auto root = content->Root; modifyCache(root)) {
            _saveFileUnsafe(root, *content, path);
        }
    } catch (const std::exception& failure) {
        const auto tracked = TrackFileFailure(failure, path, "Error writing settings to", ": ");
        if (Is<UnauthorizedAccessException>(failure)) {
            _tryDeleteSettingsFile();
        }
        std::rethrow_exception(tracked);
    }
}

std::shared_ptr<const LocalFileStorage::Content> LocalFileStorage::_loadFileUnsafe() {
    static const fs::path unknownPath;
    const fs::path* path = &unknownPath;
    std::exception_ptr readFailure;
    try {
        path = &_filePath();
        // A missing file and an empty one, as CreateSettingsFile leaves it, both fall through to
        // the empty content at the end.
        if (auto text = ReadFileIfExists(*path); text && !text->empty()) {
            if (!_lastParsed || _lastParsed->Text != *text) {
                bool isAllOfText = true;
                auto root = ParseRoot(*text, isAllOfText);
                _lastParsed = std::make_shared<const Content>(
                    Content{.Text = std::move(*text), .Root = std::move(root), .IsAllOfText = isAllOfText});
            }
            return _lastParsed;
        }
    } catch (const std::exception& failure) {
        const auto tracked = TrackFileFailure(failure, *path, "Error reading settings from", " : ");
        const bool isCorrupt = Is<JsonException>(failure);
        const bool isGone = (isCorrupt || Is<UnauthorizedAccessException>(failure)) && _tryDeleteSettingsFile();
        // Corrupt text clears the failure even if the rename did not work, so a save may replace
        // it. A denied file clears it when it was moved. Other errors stay and block saving.
        readFailure = isCorrupt || isGone ? nullptr : tracked;
    }
    Log::Information("Initialization of {} is needed", FILE_NAME);
    return std::make_shared<const Content>(Content{.ReadFailure = readFailure});
}

void LocalFileStorage::_saveFileUnsafe(const JsonValue& root, const Content& before, const fs::path& path) {
    ReplaceOptions options;
    // Replacing a file asks nothing of its own permissions, so they are honoured, and handed on, here.
    if (struct stat file{}; ::stat(path.c_str(), &file) == 0) {
        if (IsReadOnly(path) || (::access(path.c_str(), W_OK) != 0 && errno == EACCES)) {
            ThrowFileError(EACCES, "write", path);
        }
        // Keeps the nine permission bits and drops the file type: 0100644 becomes 0644.
        options.Mode = file.st_mode & ACCESSPERMS;
    }
    // Storing a value that is already there gives the same text and skips the write. Text after
    // the root makes the two differ, so such a file is rewritten.
    if (const auto text = JsonText(root, JsonLayout::Indented); text != before.Text) {
        // Comes before the replacement: if keeping the copy fails, the exception leaves the
        // original in place.
        if (!before.IsAllOfText) {
            KeepAsItWas(before.Text, path, options);
        }
        ReplaceFile(path, text, options);
    }
}

const fs::path& LocalFileStorage::_filePath() {
    // The folder is the package's for the whole run, and every operation asks. Until one asking succeeds, each asks
    // anew.
    std::call_once(_filePathKnown, [this] { _knownFilePath = GetFilePath(); });
    return _knownFilePath;
}

template <class Root>
Root* LocalFileStorage::_tryGetStorageUnsafe(Root& cache, StorageType type) {
    // Null means either that the section is absent or that it is no object; StoreSetting tells the
    // two apart through emplace.
    auto* section = MemberOf(cache, EnumName(type));
    if (!section || section->is_object()) {
        return section;
    }
    Track::Warning(InvalidCastException(Format("The section is a JSON {}.", section->type_name())),
                   "Corrupted storage {}, cannot be cast to a JSON object", type);
    _tryDeleteSettingsFile();
    return nullptr;
}

// The result points into the root and must not outlive it.
const JsonValue* LocalFileStorage::_findUnsafe(const JsonValue& root, StorageType storage, std::string_view key) {
    const auto* section = _tryGetStorageUnsafe(root, storage);
    return section ? MemberOf(*section, key) : nullptr;
}

/// To the store the file is gone; for a person who wants to save what is in it, it stays under another name.
bool LocalFileStorage::_tryDeleteSettingsFile() {
    fs::path path;
    try {
        path = GetFilePath();
        const auto aside = fs::path(path) += SET_ASIDE_SUFFIX;
        // Callers hold the file semaphore here. The rename replaces an earlier settings.json.bad
        // in one step.
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            ThrowFileError(errno, "move", path);
        }
        std::error_code ignored;
        // An error here is ignored, since the file has already been moved and the store can go on.
        fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
        Log::Information("Settings cleared");
        return true;
    } catch (const std::exception& failure) {
        TrackFileFailure(failure, path, "Failed to delete", ": ");
        return false;
    }
}

bool LocalFileStorage::_isInLegacySettings(std::string_view key) {
    const std::lock_guard lock(*_legacyStorageSemaphore);
    try {
        return ApplicationData().LocalSettings().Contains(key);
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to get setting from legacy storage");
        return false;
    }
}

void LocalFileStorage::_getLegacySetting(ISettingTarget& target, std::string_view key) {
    const std::lock_guard lock(*_legacyStorageSemaphore);
    try {
        // Kept in a local so that the values outlive the pointer from Find.
        const auto values = ApplicationData().LocalSettings();
        const auto* stored = values.Find(key);
        if (!stored || std::holds_alternative<std::monostate>(*stored)) {
            Log::Debug("{} not found in settings. ", key);
        } else if (!target.TryCast(*stored)) {
            // A mismatch costs just this one read; the legacy settings are not set aside as the
            // file would be.
            Log::Warning("Impossible to cast the retrieved setting to a given type. Key: {}, returning null instead",
                         key);
        }
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to get setting from legacy storage");
    }
}

void LocalFileStorage::_getLegacyEntries(ISettingTarget& target, std::string_view keyRegex, KeyHandler onTaken) {
    const std::lock_guard lock(*_legacyStorageSemaphore);
    try {
        GetMatchingEntries(ApplicationData().LocalSettings(), keyRegex,
                           [&](std::string_view key, const Platform::PropertyValue& stored) {
                               // The handler runs after a successful cast, because it takes the
                               // converted value out of the target.
                               const bool isTaken = target.TryCast(stored);
                               if (isTaken) {
                                   onTaken(key);
                               }
                               return isTaken;
                           });
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to get entries from legacy storage");
    }
}

void LocalFileStorage::_storeLegacySetting(std::string_view key, Platform::PropertyValue value) {
    const std::lock_guard lock(*_legacyStorageSemaphore);
    try {
        // The settings are read, changed and written back as a whole, so the semaphore has to
        // cover all three steps or a concurrent change would be lost.
        auto values = ApplicationData().LocalSettings();
        values.Set(key, std::move(value));
        ApplicationData().SetLocalSettings(values);
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
}

void LocalFileStorage::_clearLegacyStorage() {
    try {
        // Replaces the settings with an empty set, so the legacy keys go at once; a failure is
        // tracked and not passed on.
        ApplicationData().SetLocalSettings({});
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to clear legacy storage");
    }
}

} // namespace Orvex::Common::Storage
