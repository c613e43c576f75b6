#pragma once

#include "Orvex.Common/AudioConfiguration/JuvCommonConfigurationParameters.h"
#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"

namespace Orvex::Common::AudioConfiguration {

/// The records from which the headphone renderer starts, unless a monitor's tuning takes their place.
struct FaloConfigurationParameters {
    static constexpr auto IeqConfigurations = &JuvCommonConfigurationParameters::IeqConfigurations;

    static FALO::InitTimeParams GetBaseInitTimeParams(ProfileType profile);

    /// Raises `KeyNotFoundException` for `Test` and `None`.
    static FALO::RunTimeParams GetBaseRunTimeParams(ProfileType profile);
};

} // namespace Orvex::Common::AudioConfiguration
