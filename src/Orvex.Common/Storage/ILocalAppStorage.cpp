/*
 * Gives named settings their fixed key, section and type on top of the generic store operations
 * that a concrete storage implements. A getter and its setter share a key constant, and must agree
 * on the section and on a type that converts, because a value that fails to convert makes the file
 * storage set its whole file aside. Apart from the selected theme, which lives in the
 * UserSettingsService section, everything here is kept in Common.
 */
#include "Orvex.Common/Storage/ILocalAppStorage.h"

#include "Orvex.Common/AudioConfiguration/Equalizer.h"
#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "parameter-records/GRESK/RunTimeParams.h"

namespace Orvex::Common::Storage {
namespace {

using AudioConfiguration::Equalizer;
using AudioConfiguration::GamingSubProfileType;
using AudioConfiguration::ProfileParameters;
using AudioConfiguration::ProfileType;
using QexUtilities::NoiseSuppressionLevel;
using GreskParameters = SpatialSound::GRESK::RunTimeParams;

// These texts are the stored keys themselves: changing one makes values saved under the old text
// unreachable.
constexpr std::string_view JUV_PROFILE = "JuvProfile";
constexpr std::string_view JUV_PERFORMANCE_MODE = "JuvPerformanceMode";
constexpr std::string_view GRESK_RUNTIME_PARAMS = "GreskRuntimeParams";
constexpr std::string_view JUV_GAMING_SUB_PROFILE = "JuvGamingSubProfile";
constexpr std::string_view USER_GEQ_SETTING = "UserGeqSetting";
constexpr std::string_view HAS_SYNCED_PROFILE = "HasSyncedProfile";
constexpr std::string_view DISPLAY_ACTION_REQUIRED_DIALOG = "DisplayActionRequiredDialog";
constexpr std::string_view PHRTF_BACKEND_STAGE = "PhrtfBackendStage";
constexpr std::string_view INSTALLATION_ID = "InstallationId";
constexpr std::string_view APP_VERSION_KEY = "LastAppVersion";
constexpr std::string_view SELECTED_THEME_KEY = "SelectedAppTheme";
constexpr std::string_view DOWNLINK_NS_Level = "DownlinkNsLevel";
constexpr std::string_view NOISE_COMPENSATION = "NoiseCompensation";

/// A flag is set when its key exists. It is stored as a text, and tested as the boolean that this converts to.
constexpr std::string_view FLAG_IS_SET = "true";

// One key per profile: the prefix UserGeqSetting, an underscore and the formatted profile, so a
// change in how ProfileType formats would lose sight of the saved equalizers.
std::string EqualizerKey(ProfileType profile) {
    return Format("{}_{}", USER_GEQ_SETTING, profile);
}

} // namespace

std::optional<ProfileParameters> ILocalAppStorage::GetProfileParameters() {
    return GetSetting<std::optional<ProfileParameters>>(StorageType::Common, JUV_PROFILE);
}

// Lets a caller tell a missing profile from an unreadable file, both of which GetProfileParameters
// answers with nullopt.
bool ILocalAppStorage::IsKnownToLackProfileParameters() {
    return IsKnownToLack(StorageType::Common, JUV_PROFILE);
}

// An empty optional is stored as a value and does not remove the key; it reads back as nullopt.
bool ILocalAppStorage::StoreProfileParameters(const std::optional<ProfileParameters>& profile) {
    return StoreSetting(StorageType::Common, JUV_PROFILE, profile);
}

std::optional<bool> ILocalAppStorage::GetPerformanceMode() {
    return GetSetting<std::optional<bool>>(StorageType::Common, JUV_PERFORMANCE_MODE);
}

bool ILocalAppStorage::StorePerformanceMode(bool isPerformanceModeEnabled) {
    return StoreSetting(StorageType::Common, JUV_PERFORMANCE_MODE, isPerformanceModeEnabled);
}

// After this GetPerformanceMode answers nullopt, which differs from a stored false. True is also
// the answer when nothing was stored.
bool ILocalAppStorage::ClearPeformanceMode() {
    return RemoveSetting(StorageType::Common, JUV_PERFORMANCE_MODE);
}

std::optional<Equalizer> ILocalAppStorage::GetUserGraphicEqualizerSettings(ProfileType profile) {
    return GetSetting<std::optional<Equalizer>>(StorageType::Common, EqualizerKey(profile));
}

bool ILocalAppStorage::StoreUserGraphicEqualizerSettings(ProfileType profile, const std::optional<Equalizer>& setting) {
    return StoreSetting(StorageType::Common, EqualizerKey(profile), setting);
}

std::optional<GreskParameters> ILocalAppStorage::GetGreskParameters() {
    return GetSetting<std::optional<GreskParameters>>(StorageType::Common, GRESK_RUNTIME_PARAMS);
}

bool ILocalAppStorage::StoreGreskParameters(const std::optional<GreskParameters>& parameters) {
    return StoreSetting(StorageType::Common, GRESK_RUNTIME_PARAMS, parameters);
}

std::optional<GamingSubProfileType> ILocalAppStorage::GetGamingSubProfile() {
    return GetSetting<std::optional<GamingSubProfileType>>(StorageType::Common, JUV_GAMING_SUB_PROFILE);
}

bool ILocalAppStorage::StoreGamingSubProfile(GamingSubProfileType profile) {
    return StoreSetting(StorageType::Common, JUV_GAMING_SUB_PROFILE, profile);
}

// The answer depends on the key being there and its value converting to a bool, not on whether
// that bool is true.
bool ILocalAppStorage::HasSyncedProfileWithExistAppService() {
    return IsInSettings<bool>(StorageType::Common, HAS_SYNCED_PROFILE);
}

// The result of the store is dropped, so after a failed write the flag stays unset and the
// question above is still answered false.
void ILocalAppStorage::SetHasSyncedProfileWithExistAppService() {
    StoreSetting(StorageType::Common, HAS_SYNCED_PROFILE, FLAG_IS_SET);
}

// An absent version reads as an empty text, the default of std::string.
std::string ILocalAppStorage::GetUpdateDetectedVersion() {
    return GetSetting<std::string>(StorageType::Common, APP_VERSION_KEY);
}

// The version is kept as its text, which is why the getter reads a std::string and not a
// PackageVersion.
void ILocalAppStorage::StoreUpdateDetectedVersion(Platform::PackageVersion packageVersion) {
    StoreSetting(StorageType::Common, APP_VERSION_KEY, packageVersion.ToString());
}

void ILocalAppStorage::ClearUpdateDetectedVersion() {
    RemoveSetting(StorageType::Common, APP_VERSION_KEY);
}

std::optional<std::string> ILocalAppStorage::GetUserSelectedTheme() {
    return GetSetting<std::optional<std::string>>(StorageType::UserSettingsService, SELECTED_THEME_KEY);
}

void ILocalAppStorage::StoreUserSelectedTheme(std::string_view themeName) {
    StoreSetting(StorageType::UserSettingsService, SELECTED_THEME_KEY, themeName);
}

std::optional<NoiseSuppressionLevel> ILocalAppStorage::GetLastDownlinkNsLevel() {
    return GetSetting<std::optional<NoiseSuppressionLevel>>(StorageType::Common, DOWNLINK_NS_Level);
}

// Passing nullopt overwrites the last level, so the getter then answers nullopt too.
bool ILocalAppStorage::SetDownlinkNsLevel(std::optional<NoiseSuppressionLevel> value) {
    return StoreSetting(StorageType::Common, DOWNLINK_NS_Level, value);
}

std::optional<bool> ILocalAppStorage::GetLastNcpValue() {
    return GetSetting<std::optional<bool>>(StorageType::Common, NOISE_COMPENSATION);
}

bool ILocalAppStorage::SetNoiseCompensationEnabled(bool isOn) {
    return StoreSetting(StorageType::Common, NOISE_COMPENSATION, isOn);
}

bool ILocalAppStorage::IsActionRequiredDialogShown() {
    return IsInSettings<bool>(StorageType::Common, DISPLAY_ACTION_REQUIRED_DIALOG);
}

void ILocalAppStorage::SetActionRequiredDialogDisplayed() {
    StoreSetting(StorageType::Common, DISPLAY_ACTION_REQUIRED_DIALOG, FLAG_IS_SET);
}

// A std::string is not callable, so this picks the GetSetting overload that takes a ready default,
// and the type to read is deduced from it.
std::string ILocalAppStorage::GetPhrtfBackendStage(std::string defaultBackendStage) {
    return GetSetting(StorageType::Common, PHRTF_BACKEND_STAGE, std::move(defaultBackendStage));
}

bool ILocalAppStorage::SetPhrtfBackendStage(std::string_view backendStage) {
    return StoreSetting(StorageType::Common, PHRTF_BACKEND_STAGE, backendStage);
}

std::optional<std::string> ILocalAppStorage::GetUserID() {
    return GetSetting<std::optional<std::string>>(StorageType::Common, INSTALLATION_ID);
}

void ILocalAppStorage::StoreUserID(std::string_view userId) {
    StoreSetting(StorageType::Common, INSTALLATION_ID, userId);
}

// Reads and converts the stored value just as GetUserID does, without handing it over.
bool ILocalAppStorage::IsUserIDAvailable() {
    return IsInSettings<std::string>(StorageType::Common, INSTALLATION_ID);
}

} // namespace Orvex::Common::Storage
