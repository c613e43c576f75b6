#pragma once

#include "Orvex.Common/AudioConfiguration/GamingSubProfileType.h"
#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "Orvex.Common/QexUtilities/NoiseSuppressionLevel.h"
#include "Orvex.Common/Storage/SettingValue.h"
#include "Orvex.Common/Storage/StorageType.h"
#include "platform/PackageVersion.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvex::SpatialSound::GRESK {
struct RunTimeParams;
}

namespace Orvex::Common::AudioConfiguration {
class Equalizer;
struct ProfileParameters;
} // namespace Orvex::Common::AudioConfiguration

namespace Orvex::Common::Storage {

enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

/// Small settings that outlive the process and that all processes of the package share: a value of any type with a
/// JSON form, under a key in a section. Any thread may use it.
///
/// Failures are answers: a read gives its default, a store or a removal false. Only a change to `LegacyLocalSettings`
/// and a broken pattern raise, both `ArgumentException`.
///
/// **Read a key as the type that it was stored as.** A value that does not convert counts as damage, and the whole
/// file is set aside. A stored null reads as absent into an optional, and as the default into a text or a record.
class ILocalAppStorage : public Interface {
public:
    template <class T>
    bool IsInSettings(StorageType storage, std::string_view key) {
        const auto zero = [] { return T{}; };
        SettingTarget<T> target(zero);
        return IsInSettings(target, storage, key);
    }

    template <class T>
    T GetSetting(StorageType storage, std::string_view key, T defaultValue = {}) {
        return GetSetting<T>(storage, key, [&] { return std::move(defaultValue); });
    }

    /// The function is only called when it is needed, and may use the store.
    template <class T, std::invocable Function>
    T GetSetting(StorageType storage, std::string_view key, const Function& defaultValue) {
        SettingTarget<T> target(defaultValue);
        GetSetting(target, storage, key);
        return target.Take();
    }

    /// The keys that contain a match, in their stored order. Values that do not convert are left out, and do no harm.
    template <class T>
    std::vector<std::pair<std::string, T>> GetEntriesByKeys(StorageType storage, std::string_view keyRegex) {
        std::vector<std::pair<std::string, T>> entries;
        const auto zero = [] { return T{}; };
        SettingTarget<T> target(zero);
        GetEntriesByKeys(target, storage, keyRegex,
                         [&](std::string_view key) { entries.emplace_back(key, target.Take()); });
        return entries;
    }

    template <class T>
    bool StoreSetting(StorageType storage, std::string_view key, const T& value) {
        return StoreSetting(SettingValue<T>(value), storage, key);
    }

    /// Whether the file could be read and holds no value under the key. A read gives its default in both cases, so ask
    /// this before storing a default.
    virtual bool IsKnownToLack(StorageType storage, std::string_view key) = 0;

    /// Also true when there was no such key.
    virtual bool RemoveSetting(StorageType storage, std::string_view key) = 0;
    virtual void ClearStorage(StorageType storage) = 0;

    /// Whether the settings file is there and can be opened in this way.
    virtual bool CanAccessJsonFile(FileAccess mode = FileAccess::ReadWrite) = 0;

    // What the templates above stand on.
    virtual bool IsInSettings(ISettingTarget& target, StorageType storage, std::string_view key) = 0;
    virtual void GetSetting(ISettingTarget& target, StorageType storage, std::string_view key) = 0;
    virtual void GetEntriesByKeys(ISettingTarget& target, StorageType storage, std::string_view keyRegex,
                                  FunctionRef<void(std::string_view key)> onTaken) = 0;
    virtual bool StoreSetting(const ISettingValue& value, StorageType storage, std::string_view key) = 0;

    // Each of the rest is one of those operations on a fixed key; docs/files.md lists the keys.

    std::optional<AudioConfiguration::ProfileParameters> GetProfileParameters();
    bool IsKnownToLackProfileParameters();
    bool StoreProfileParameters(const std::optional<AudioConfiguration::ProfileParameters>& profile);

    std::optional<bool> GetPerformanceMode();
    bool StorePerformanceMode(bool isPerformanceModeEnabled);
    bool ClearPeformanceMode();

    std::optional<AudioConfiguration::Equalizer>
    GetUserGraphicEqualizerSettings(AudioConfiguration::ProfileType profile);
    bool StoreUserGraphicEqualizerSettings(AudioConfiguration::ProfileType profile,
                                           const std::optional<AudioConfiguration::Equalizer>& setting);

    std::optional<SpatialSound::GRESK::RunTimeParams> GetGreskParameters();
    bool StoreGreskParameters(const std::optional<SpatialSound::GRESK::RunTimeParams>& parameters);

    std::optional<AudioConfiguration::GamingSubProfileType> GetGamingSubProfile();
    bool StoreGamingSubProfile(AudioConfiguration::GamingSubProfileType profile);

    bool HasSyncedProfileWithExistAppService();
    void SetHasSyncedProfileWithExistAppService();

    std::string GetUpdateDetectedVersion();
    void StoreUpdateDetectedVersion(Platform::PackageVersion packageVersion);
    void ClearUpdateDetectedVersion();

    std::optional<std::string> GetUserSelectedTheme();
    void StoreUserSelectedTheme(std::string_view themeName);

    std::optional<QexUtilities::NoiseSuppressionLevel> GetLastDownlinkNsLevel();
    bool SetDownlinkNsLevel(std::optional<QexUtilities::NoiseSuppressionLevel> value);

    std::optional<bool> GetLastNcpValue();
    bool SetNoiseCompensationEnabled(bool isOn);

    bool IsActionRequiredDialogShown();
    void SetActionRequiredDialogDisplayed();

    std::string GetPhrtfBackendStage(std::string defaultBackendStage);
    bool SetPhrtfBackendStage(std::string_view backendStage);

    std::optional<std::string> GetUserID();
    void StoreUserID(std::string_view userId);
    bool IsUserIDAvailable();
};

} // namespace Orvex::Common::Storage
