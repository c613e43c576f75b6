#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/AudioConfiguration/Managers/ProfileManagerServices.h"
#include "platform/Threading.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

namespace Orvex::Common::AudioConfiguration {

/// What all profile managers share: the stored profile, test mode, and the exchange with the sibling app.
class BaseProfileManager : public IProfileManager {
public:
    void UpdateProfile(const ProfileParameters& parameters) override;
    Event<std::any>& ProfileConfigUpdated() override { return *_profileConfigUpdated; }
    bool GetTestModeFlag() override;
    void StoreTestModeFlag(bool isTestMode) override;

    // Neither fails. Each uses a connection of its own.
    std::optional<ProfileParameters> CallAppServiceGetProfile() const;
    bool CallAppServiceSyncProfile(const ProfileParameters& parameters) const;

protected:
    using ProfileLock = std::lock_guard<Platform::INamedSemaphore>;

    explicit BaseProfileManager(ProfileManagerServices services);

    /// Keeps every other thread and process of the package from changing the profile. It is never held while the
    /// sibling is asked or a property store is written: both come back to read the profile.
    [[nodiscard]] ProfileLock _lockProfile() const { return ProfileLock(*_profileSemaphore); }

    /// Once for the installation, adopts the sibling's profile, unless one is stored by the time it arrives.
    void _syncOnFirstLaunch();

    /// Not over a profile that a failed read has hidden. Nor during the first-launch sync: the default would pass for
    /// the user's and keep the sibling's out, and a reader cannot wait for the outcome, because it may be the sibling,
    /// asking back on its own first launch. The caller holds the profile lock.
    bool _mayStoreDefaultProfile() const;

    /// Has the renderers take the current profile. True when that went through the property stores.
    bool _publishProfile() const;

    /// Turns a store's refusal into `ProfileManagerStorageException`.
    static void _requireStored(bool isStored);

    const ProfileManagerServices _services;
    const std::shared_ptr<Event<std::any>> _profileConfigUpdated = std::make_shared<Event<std::any>>();

private:
    struct AppServiceParams {
        std::string_view PackageFamilyName;
        std::string_view AppServiceName;
    };

    AppServiceParams _getOtherAppServiceParams() const;

    const std::unique_ptr<Platform::INamedSemaphore> _profileSemaphore;
    // Held from before the first-launch marker is written until the sibling's answer is stored.
    const std::unique_ptr<Platform::INamedSemaphore> _syncSemaphore;
    // Stands in for a marker that could not be written. On a full disk the two apps would else ask each other for ever.
    std::atomic<bool> _isAskingSibling = false;
};

} // namespace Orvex::Common::AudioConfiguration
