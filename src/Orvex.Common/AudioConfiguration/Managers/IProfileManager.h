#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "base/Event.h"
#include "base/Exception.h"
#include "base/Interface.h"

#include <any>
#include <optional>
#include <vector>

namespace Orvex::Common::AudioConfiguration {

using ProfileManagerStorageException = ExceptionKind<"ProfileManagerStorageException">;

/// The one place where the current sound profile is read and changed. Any thread may use it.
class IProfileManager : public Interface {
public:
    /// Stores the profile and tells nobody. Raises `ProfileManagerStorageException`.
    virtual void UpdateProfile(const ProfileParameters& parameters) = 0;

    virtual std::vector<ProfileType> GetAvailableProfiles() = 0;
    virtual std::vector<GamingSubProfileType> GetAvailableGameSubProfiles() = 0;

    /// While there is no profile yet, the answer is absent for a monitor endpoint, and else the default profile.
    virtual std::optional<ProfileParameters> GetProfile(bool isMonitorEndpoint = false) = 0;

    /// Ends test mode, stores the profile and makes it heard. An absent profile is a failure.
    virtual void SetProfile(const std::optional<ProfileParameters>& parameters) = 0;

    /// Raised on a worker once a burst of driver events is over, with the value of the first event there ever was.
    virtual Event<std::any>& ProfileConfigUpdated() = 0;

    virtual bool GetTestModeFlag() = 0;

    /// Raises `ProfileManagerStorageException` when test mode could not be entered.
    virtual void StoreTestModeFlag(bool isTestMode) = 0;
};

} // namespace Orvex::Common::AudioConfiguration
