#pragma once

#include "base/Enum.h"
#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::FALO::VolaroProfile {

/// The renderer's numbering, which is not that of `ProfileType`.
BOOST_DEFINE_FIXED_ENUM_CLASS(VolaroProfile, std::int32_t, VOLARO_PROFILE_DYNAMIC, VOLARO_PROFILE_GAME,
                              VOLARO_PROFILE_MOVIE, VOLARO_PROFILE_MUSIC, VOLARO_PROFILE_VOICE, VOLARO_PROFILE_CUSTOM1,
                              VOLARO_PROFILE_CUSTOM2, VOLARO_PROFILE_CUSTOM3)

/// Which sound profile the spatial renderer applies.
struct RunTimeParams : BaseByteWritable<RunTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_volaro_profile_v1_0_0_run_time_params";

    std::optional<FALO::VolaroProfile::VolaroProfile> VolaroProfile;

    bool operator==(const RunTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO::VolaroProfile
