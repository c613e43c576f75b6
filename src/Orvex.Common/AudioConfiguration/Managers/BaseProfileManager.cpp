#include "Orvex.Common/AudioConfiguration/Managers/BaseProfileManager.h"

#include "Orvex.Common/AudioConfiguration/ISpatialAudioConfiguration.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/AudioConfiguration/RequirePreset.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/ProfileMessages.h"
#include "Orvex.Common/Contract/PropertySets.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/Utilities/ValueSetExtensions.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "base/ScopeExit.h"
#include "platform/Platform.h"

namespace Orvex::Common::AudioConfiguration {

namespace {

using Contract::Keys::PROFILE_PARAMETERS;
using Contract::Keys::STATUS;
using Storage::StorageType;
// A member of the sibling's reply that is there but not text fails the call.
using Utilities::ValueSetExtensions::GetValue;

constexpr std::string_view TEST_MODE_KEY = "TestMode";
constexpr std::string_view STATUS_OK = "OK";
/// Both the status of a failure and the key of its text.
constexpr std::string_view STATUS_ERROR = "ERROR";

/// The reply; empty when none came.
Platform::ValueSet Ask(std::string_view packageFamilyName, std::string_view appServiceName,
                       const Platform::ValueSet& request) {
    const auto connection = DependencyManager::Resolve<Windows::IAppServiceConnection>();
    connection->SetPackageFamilyName(packageFamilyName);
    connection->SetAppServiceName(appServiceName);
    const auto response = connection->SendMessageAsync(request);
    return response ? response->Message().value_or(Platform::ValueSet()) : Platform::ValueSet();
}

void LogFailedCall(std::string_view command, std::string_view appServiceName, const std::optional<std::string>& reason,
                   CallSite site = {}) {
    if (Log::IsEnabled(LogLevel::Debug)) {
        Log::Write(LogLevel::Debug, {}, site,
                   Format("Error during {} operation on {} AppService", command, appServiceName));
        if (reason) {
            Log::Write(LogLevel::Debug, {}, site, *reason);
        }
    }
}

std::string Describe(const std::exception& failure) {
    return Format("Error: {}, Message: {}", FullTextOf(failure), failure.what());
}

std::unique_ptr<Platform::INamedSemaphore> OpenPackageSemaphore(const ProfileManagerServices& services,
                                                                std::string_view purpose) {
    return Platform::Current().Semaphores->Open(
        Format("{}_{}", services.BasicSystemInfo->PackageFamilyName(), purpose));
}

} // namespace

BaseProfileManager::BaseProfileManager(ProfileManagerServices services)
    : _services(std::move(services)),
      _profileSemaphore(OpenPackageSemaphore(_services, "Profile")),
      _syncSemaphore(OpenPackageSemaphore(_services, "ProfileSync")) {}

void BaseProfileManager::UpdateProfile(const ProfileParameters& parameters) {
    const auto lock = _lockProfile();
    _requireStored(_services.Storage->StoreProfileParameters(parameters));
}

bool BaseProfileManager::GetTestModeFlag() {
    return _services.Storage->GetSetting<bool>(StorageType::Common, TEST_MODE_KEY, false);
}

void BaseProfileManager::StoreTestModeFlag(bool isTestMode) {
    // Each new profile clears the flag, which is mostly clear already: then a refusal costs nothing.
    const bool isStored = _services.Storage->StoreSetting(StorageType::Common, TEST_MODE_KEY, isTestMode);
    if (!isStored && (isTestMode || GetTestModeFlag())) {
        throw ProfileManagerStorageException("Could not store the test mode flag");
    }
}

std::optional<ProfileParameters> BaseProfileManager::CallAppServiceGetProfile() const {
    const auto [package, service] = _getOtherAppServiceParams();
    try {
        const auto reply = Ask(package, service, Contract::GetProfileCommand().Payload());
        if (GetValue<std::string>(reply, STATUS) == STATUS_OK) {
            const auto json = Contract::RequiredText(reply, PROFILE_PARAMETERS);
            const auto profile = Contract::RecordFromJson<ProfileParameters>(json);
            return profile ? std::optional(RequirePreset(profile)) : std::nullopt;
        }
        LogFailedCall(Contract::Commands::GET_PROFILE, service, GetValue<std::string>(reply, STATUS_ERROR));
    } catch (const std::exception& failure) {
        LogFailedCall(Contract::Commands::GET_PROFILE, service, Describe(failure));
    }
    return std::nullopt;
}

bool BaseProfileManager::CallAppServiceSyncProfile(const ProfileParameters& parameters) const {
    const auto [package, service] = _getOtherAppServiceParams();
    try {
        const auto reply = Ask(package, service, Contract::SyncProfileCommand(parameters).Payload());
        const auto status = GetValue<std::string>(reply, STATUS);
        if (status == STATUS_ERROR) {
            LogFailedCall(Contract::Commands::SYNC_PROFILE, service, GetValue<std::string>(reply, STATUS_ERROR));
        }
        return status == STATUS_OK;
    } catch (const std::exception& failure) {
        LogFailedCall(Contract::Commands::SYNC_PROFILE, service, Describe(failure));
        return false;
    }
}

void BaseProfileManager::_syncOnFirstLaunch() {
    auto& storage = *_services.Storage;
    if (_isAskingSibling || storage.HasSyncedProfileWithExistAppService()) {
        return;
    }

    const std::lock_guard syncing(*_syncSemaphore);
    if (storage.HasSyncedProfileWithExistAppService()) {
        return;
    }
    // Written first, so that a sibling that is missing or hangs is not asked again.
    storage.SetHasSyncedProfileWithExistAppService();
    if (storage.GetProfileParameters()) {
        return;
    }

    _isAskingSibling = true;
    const ScopeExit answered([this] { _isAskingSibling = false; });
    if (const auto siblingProfile = CallAppServiceGetProfile()) {
        const auto lock = _lockProfile();
        if (storage.IsKnownToLackProfileParameters()) {
            _requireStored(storage.StoreProfileParameters(siblingProfile));
        }
    }
}

bool BaseProfileManager::_mayStoreDefaultProfile() const {
    const bool isSyncUnderWay = !std::unique_lock(*_syncSemaphore, std::try_to_lock).owns_lock();
    return !isSyncUnderWay && _services.Storage->IsKnownToLackProfileParameters();
}

bool BaseProfileManager::_publishProfile() const {
    if (!_services.SystemInfoHelper->IsZorpSupported()) {
        _services.SpatialAudioConfiguration->ReportConfigurationChangedAsync(std::nullopt);
        return false;
    }
    _services.PropertyStoreManager->WriteOmbraRuntimeParametersForAllEndpoints();
    return true;
}

void BaseProfileManager::_requireStored(bool isStored) {
    if (!isStored) {
        throw ProfileManagerStorageException("Could not store profile parameters");
    }
}

BaseProfileManager::AppServiceParams BaseProfileManager::_getOtherAppServiceParams() const {
    if (_services.BasicSystemInfo->PackageFamilyName() == Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME) {
        return {Definitions::CONST_APPSERVICE_PACKAGE_NAME, Definitions::CONST_APPSERVICE_NAME};
    }
    return {Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME, Definitions::CONST_SECONDARY_APPSERVICE_NAME};
}

} // namespace Orvex::Common::AudioConfiguration
