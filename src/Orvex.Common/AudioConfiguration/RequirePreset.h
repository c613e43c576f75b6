#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"

#include <optional>

namespace Orvex::Common::AudioConfiguration {

/// The gate for a profile that comes from outside. No record can be built from one without a preset, so such a profile
/// must never reach the store. Raises `ArgumentException`.
const ProfileParameters& RequirePreset(const std::optional<ProfileParameters>& profile);

} // namespace Orvex::Common::AudioConfiguration
