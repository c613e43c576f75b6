#pragma once

#include "base/Interface.h"
#include "platform/User.h"

#include <memory>
#include <optional>

namespace Orvex::Platform {
class IStoreContext;
}

namespace Orvex::Common::Store {

/// The store context to talk to, and the console user whose context it is.
class IWindowsStoreContext : public Interface {
public:
    /// Null on a console whose user is unknown.
    virtual std::shared_ptr<Platform::IStoreContext> GetCurrent() = 0;

    /// Remembers the user, or forgets the one that is remembered.
    virtual void SwitchUser(const std::optional<Platform::User>& user) = 0;

    virtual std::optional<Platform::User> GetCurrentUser() = 0;
};

} // namespace Orvex::Common::Store
