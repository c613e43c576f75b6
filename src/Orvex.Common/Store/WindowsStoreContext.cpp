/*
 * Picks the store context: the default one off Xbox, and on Xbox that of the user remembered in
 * the settings. `SwitchUser` stores only the user's ID, and `GetCurrentUser` turns it back into a
 * user at each call. On Xbox, `GetCurrent` therefore gives null until a user has been stored.
 */
#include "Orvex.Common/Store/WindowsStoreContext.h"

#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "platform/Platform.h"
#include "platform/Store.h"

namespace Orvex::Common::Store {
namespace {

using Storage::StorageType;

// Changing this key would make users that are already stored look forgotten.
constexpr std::string_view USER_STORAGE_KEY = "WindowsStoreContext_User";

} // namespace

WindowsStoreContext::WindowsStoreContext(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                                         std::shared_ptr<Storage::ILocalAppStorage> storage)
    : _systemInfoHelper(std::move(systemInfoHelper)), _storage(std::move(storage)) {}

std::shared_ptr<Platform::IStoreContext> WindowsStoreContext::GetCurrent() {
    // Off Xbox the stored user plays no part, and the settings are not read.
    if (!_systemInfoHelper->IsXbox()) {
        return Platform::Current().Store->GetDefault();
    }
    const auto user = GetCurrentUser();
    if (!user) {
        Log::Debug("GetCurrentUser returned no user object");
        return nullptr;
    }
    try {
        return Platform::Current().Store->GetForUser(*user);
    } catch (const std::exception& failure) {
        Log::Error(failure, "Failed to get StoreContext for user with ID: {}", user->NonRoamableId);
        // A platform failure ends in null, just like an unknown user, so callers have one case to
        // handle.
        return nullptr;
    }
}

void WindowsStoreContext::SwitchUser(const std::optional<Platform::User>& user) {
    if (user) {
        _storage->StoreSetting(StorageType::Common, USER_STORAGE_KEY, user->NonRoamableId);
    } else {
        _storage->RemoveSetting(StorageType::Common, USER_STORAGE_KEY);
    }
    Log::Debug("New StoreContext user: {}", user ? user->NonRoamableId : "");
}

std::optional<Platform::User> WindowsStoreContext::GetCurrentUser() {
    const auto id = _storage->GetSetting<std::string>(StorageType::Common, USER_STORAGE_KEY, std::string());
    // The default for an absent key is empty, so a removed setting and an empty ID both mean that
    // there is no user.
    if (id.empty()) {
        return std::nullopt;
    }
    try {
        return Platform::Current().Store->GetUserFromId(id);
    } catch (const std::exception& failure) {
        Log::Error(failure, "Failed to get user with ID: {}", id);
        return std::nullopt;
    }
}

} // namespace Orvex::Common::Store
