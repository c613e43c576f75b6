#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "base/Interface.h"

#include <optional>
#include <utility>

namespace Orvex::Common::AudioConfiguration {

/// The default profiles of the driver edition at hand.
class IProfileParametersFactory : public Interface {
public:
    virtual std::pair<ProfileType, std::optional<GamingSubProfileType>> GetDefaultProfile() const = 0;

    /// The defaults of the default profile.
    virtual ProfileParameters DefaultProfileParams() const = 0;

    /// The sub-profile counts only for `Game`.
    virtual ProfileParameters
    DefaultProfileParams(ProfileType profileType,
                         std::optional<GamingSubProfileType> gamingSubProfile = std::nullopt) const = 0;
};

} // namespace Orvex::Common::AudioConfiguration
