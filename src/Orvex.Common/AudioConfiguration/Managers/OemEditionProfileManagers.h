#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/OemProfileManager.h"

namespace Orvex::Common::QexUtilities {
class IQexAudioRpcGateway;
class IQexGamingRpcGateway;
class IQexVolaroRpcGateway;
} // namespace Orvex::Common::QexUtilities

// One manager for each family of driver editions. Over a gateway of another family, construction fails.
namespace Orvex::Common::AudioConfiguration {

class OemVolaroProfileManager : public OemProfileManager {
public:
    explicit OemVolaroProfileManager(const ProfileManagerServices& services);

protected:
    OemVolaroProfileManager(const ProfileManagerServices& services,
                            std::shared_ptr<QexUtilities::IQexVolaroRpcGateway> gateway);

    std::optional<ProfileParameters> _getQexProfile() const override;
    void _setQexProfile(const ProfileParameters& profile) override;

private:
    const std::shared_ptr<QexUtilities::IQexVolaroRpcGateway> _rpcVolaroGateway;
};

/// Has one custom profile, and a game profile with sub-profiles and switches of its own.
class OemGamingProfileManager final : public OemVolaroProfileManager {
public:
    explicit OemGamingProfileManager(const ProfileManagerServices& services);

    std::vector<ProfileType> GetAvailableProfiles() override;
    std::vector<GamingSubProfileType> GetAvailableGameSubProfiles() override;

    /// The one that was stored last.
    std::optional<GamingSubProfileType> GetGameSubProfile() const;

private:
    OemGamingProfileManager(const ProfileManagerServices& services,
                            std::shared_ptr<QexUtilities::IQexGamingRpcGateway> gateway);

    bool _storeProfile(const ProfileParameters& profile) override;
    std::optional<ProfileParameters> _getQexProfile() const override;
    void _setQexProfileType(const ProfileParameters& profile) override;
    void _setQexProfile(const ProfileParameters& profile) override;

    const std::shared_ptr<QexUtilities::IQexGamingRpcGateway> _gamingGateway;
};

class OemAudioProfileManager final : public OemProfileManager {
public:
    explicit OemAudioProfileManager(const ProfileManagerServices& services);

private:
    OemAudioProfileManager(const ProfileManagerServices& services,
                           std::shared_ptr<QexUtilities::IQexAudioRpcGateway> gateway);

    std::optional<ProfileParameters> _getQexProfile() const override;
    void _setQexProfile(const ProfileParameters& profile) override;

    bool _hasSurroundVirtualizer(const ProfileParameters& profile) const;

    const std::shared_ptr<QexUtilities::IQexAudioRpcGateway> _qexAudioRpcGateway;
};

} // namespace Orvex::Common::AudioConfiguration
