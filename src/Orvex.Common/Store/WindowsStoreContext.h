/*
 * Ties the store context to a user whose ID lives in the app's settings. The object itself holds
 * no user, so instances over the same storage follow each other's `SwitchUser`, and there is no
 * cached context to refresh afterwards.
 */
#pragma once

#include "Orvex.Common/Store/IWindowsStoreContext.h"

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::Store {

class WindowsStoreContext final : public IWindowsStoreContext {
public:
    WindowsStoreContext(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                        std::shared_ptr<Storage::ILocalAppStorage> storage);

    std::shared_ptr<Platform::IStoreContext> GetCurrent() override;
    void SwitchUser(const std::optional<Platform::User>& user) override;
    std::optional<Platform::User> GetCurrentUser() override;

private:
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<Storage::ILocalAppStorage> _storage;
};

} // namespace Orvex::Common::Store
