#pragma once

#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "platform/Threading.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Orvex::Common::Storage {

/// The settings store over settings.json. Each operation reads the file afresh under a semaphore that all processes of
/// the package share, and a change replaces the file whole before the semaphore is released.
class LocalFileStorage final : public ILocalAppStorage {
public:
    LocalFileStorage();

    using ILocalAppStorage::GetEntriesByKeys;
    using ILocalAppStorage::GetSetting;
    using ILocalAppStorage::IsInSettings;
    using ILocalAppStorage::StoreSetting;

    bool IsInSettings(ISettingTarget& target, StorageType storage, std::string_view key) override;
    void GetSetting(ISettingTarget& target, StorageType storage, std::string_view key) override;
    void GetEntriesByKeys(ISettingTarget& target, StorageType storage, std::string_view keyRegex,
                          FunctionRef<void(std::string_view key)> onTaken) override;
    bool StoreSetting(const ISettingValue& value, StorageType storage, std::string_view key) override;
    bool IsKnownToLack(StorageType storage, std::string_view key) override;
    bool RemoveSetting(StorageType storage, std::string_view key) override;
    void ClearStorage(StorageType storage) override;
    bool CanAccessJsonFile(FileAccess mode = FileAccess::ReadWrite) override;

private:
    struct Content;
    using KeyHandler = FunctionRef<void(std::string_view key)>;

    bool _getSetting(ISettingTarget& target, StorageType storage, std::string_view key);
    void _getEntries(ISettingTarget& target, StorageType storage, std::string_view keyRegex, KeyHandler onTaken);

    /// Loads, lets `modifyCache` change the root, and saves when that answers true.
    void _saveFile(FunctionRef<bool(JsonValue& root)> modifyCache);

    // The caller holds `_fileSemaphore`.
    std::shared_ptr<const Content> _loadFileUnsafe();
    static void _saveFileUnsafe(const JsonValue& root, const Content& before, const std::filesystem::path& path);
    template <class Root>
    static Root* _tryGetStorageUnsafe(Root& cache, StorageType type);
    static const JsonValue* _findUnsafe(const JsonValue& root, StorageType storage, std::string_view key);
    static bool _tryDeleteSettingsFile();

    bool _isInLegacySettings(std::string_view key);
    void _getLegacySetting(ISettingTarget& target, std::string_view key);
    void _getLegacyEntries(ISettingTarget& target, std::string_view keyRegex, KeyHandler onTaken);
    void _storeLegacySetting(std::string_view key, Platform::PropertyValue value);
    static void _clearLegacyStorage();

    const std::filesystem::path& _filePath();

    std::unique_ptr<Platform::INamedSemaphore> _fileSemaphore;
    std::unique_ptr<Platform::INamedSemaphore> _legacyStorageSemaphore;
    /// Spares a parse when the bytes just read are the same again, never a read. Guarded by `_fileSemaphore`.
    std::shared_ptr<const Content> _lastParsed;
    std::once_flag _filePathKnown;
    std::filesystem::path _knownFilePath;
};

} // namespace Orvex::Common::Storage
