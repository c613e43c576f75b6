#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "parameter-records/FALO/VolaroProfile/RunTimeParams.h"

#include <cstdint>
#include <optional>

namespace Orvex::Common::AudioConfiguration {

struct ProfileTypeHelper {
    /// A custom type less this is the processing component's sub-profile number of that slot.
    static constexpr std::int32_t CustomOffset = 40;

    static constexpr bool IsCustom(std::optional<ProfileType> type) {
        return type == ProfileType::Custom1 || type == ProfileType::Custom2 || type == ProfileType::Custom3;
    }

    /// The spatial renderer's number for a type; it has none for `Test` and `None`.
    static std::optional<FALO::VolaroProfile::VolaroProfile> MappedProfileTypeToVolaroProfile(ProfileType type);
};

} // namespace Orvex::Common::AudioConfiguration
