#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/BaseProfileManager.h"

namespace Orvex::Common::AudioConfiguration {

/// For a machine without the driver: the profile lives in the settings store, and the sibling app is told of it.
class ProfileManager final : public BaseProfileManager, public std::enable_shared_from_this<ProfileManager> {
public:
    explicit ProfileManager(ProfileManagerServices services) : BaseProfileManager(std::move(services)) {}

    std::vector<ProfileType> GetAvailableProfiles() override;
    std::vector<GamingSubProfileType> GetAvailableGameSubProfiles() override { return {}; }
    std::optional<ProfileParameters> GetProfile(bool canReturnMonitorTuning) override;
    void SetProfile(const std::optional<ProfileParameters>& parameters) override;
};

} // namespace Orvex::Common::AudioConfiguration
