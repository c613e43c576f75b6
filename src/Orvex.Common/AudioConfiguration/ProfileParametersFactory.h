#pragma once

#include "Orvex.Common/AudioConfiguration/IProfileParametersFactory.h"

#include <memory>

namespace Orvex::Common::QexUtilities {
class IQexGateway;
}

namespace Orvex::Common::AudioConfiguration {

/// Keeps the gateway that it was built with, also when another is registered later.
class ProfileParametersFactory final : public IProfileParametersFactory {
public:
    /// Without a gateway, the defaults are those of a machine without the driver.
    ProfileParametersFactory() = default;
    explicit ProfileParametersFactory(std::shared_ptr<QexUtilities::IQexGateway> qexGateway);

    std::pair<ProfileType, std::optional<GamingSubProfileType>> GetDefaultProfile() const override;
    ProfileParameters DefaultProfileParams() const override;
    ProfileParameters
    DefaultProfileParams(ProfileType profileType,
                         std::optional<GamingSubProfileType> gamingSubProfile = std::nullopt) const override;

private:
    bool _isGaming() const;
    bool _isGamingOrRetail() const;
    bool _isPerformanceModeSupported() const;
    std::optional<GamingSubProfileType> _defaultGamingSubProfile() const;
    void _setGameDefaults(ProfileParameters& profile, std::optional<GamingSubProfileType> gamingSubProfile) const;

    std::shared_ptr<QexUtilities::IQexGateway> _qexGateway;
};

} // namespace Orvex::Common::AudioConfiguration
