#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/BaseProfileManager.h"

#include <chrono>

namespace Orvex::Common::QexUtilities {
class IQexExtendedSoundSettings;
class IQexRpcGateway;
} // namespace Orvex::Common::QexUtilities

namespace Orvex::Common::AudioConfiguration {

/// Keeps the settings store and the driver in step. While processing is on, the driver's settings are the profile.
class OemProfileManager : public BaseProfileManager {
public:
    static constexpr std::chrono::milliseconds CALLBACK_DELAY_MS{300};

    std::vector<ProfileType> GetAvailableProfiles() override;
    std::vector<GamingSubProfileType> GetAvailableGameSubProfiles() override { return {}; }
    std::optional<ProfileParameters> GetProfile(bool canReturnMonitorTuning) override;
    void SetProfile(const std::optional<ProfileParameters>& parameters) override;

    virtual void SetProfileType(const ProfileParameters& profile);
    void ResetQexProfile();

protected:
    OemProfileManager(ProfileManagerServices services, std::shared_ptr<QexUtilities::IQexRpcGateway> rpcGateway);

    /// Called with the profile locked. False when a setting that is kept beside the profile could not be stored.
    virtual bool _storeProfile(const ProfileParameters& profile);

    /// Absent when the driver has no profile that can be read.
    virtual std::optional<ProfileParameters> _getQexProfile() const;
    virtual void _setQexProfileType(const ProfileParameters& profile);
    virtual void _setQexProfile(const ProfileParameters& profile);

    // The settings that the spatial, the gaming and the audio editions have in common.
    static void _getVolaroParametersFromRpc(const QexUtilities::IQexExtendedSoundSettings& gateway,
                                            ProfileParameters& profile);
    static void _setVolaroRpcParameters(QexUtilities::IQexExtendedSoundSettings& gateway,
                                        const ProfileParameters& profile);

    /// Makes these events of the driver count as changes of the profile.
    template <class... Values>
    void _watch(Event<Values>&... events) {
        (events.Subscribe(_onQexProfileParamsChanged), ...);
    }

private:
    /// Switches processing on where one of our formats is active and needs it.
    bool _isOrvexEnable();

    std::optional<ProfileParameters> _readDriverProfile() const;

    /// True when the driver's profile has taken the place of the current one.
    bool _mergeParams(std::optional<ProfileParameters>& current, ProfileParameters driverProfile) const;

    void _storeAndApply(const ProfileParameters& profile);

    /// Whether the driver cannot be relied on to bring a new profile to the active endpoint's renderer.
    bool _rendererNeedsRecords() const;

    const std::shared_ptr<QexUtilities::IQexRpcGateway> _rpcGateway;
    // Owns the timer and what it raises, so the gateway's events may outlive this manager.
    const std::function<void(const std::any&)> _onQexProfileParamsChanged;
};

} // namespace Orvex::Common::AudioConfiguration
