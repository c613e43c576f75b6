#include "Orvex.Common/AudioConfiguration/ProfileTypeHelper.h"

#include <algorithm>
#include <array>

namespace Orvex::Common::AudioConfiguration {
namespace {

using FALO::VolaroProfile::VolaroProfile;

struct Mapping {
    ProfileType Type;
    VolaroProfile Profile;
};

constexpr std::array MAPPINGS{
    Mapping{ProfileType::Dynamic, VolaroProfile::VOLARO_PROFILE_DYNAMIC},
    Mapping{ProfileType::Game, VolaroProfile::VOLARO_PROFILE_GAME},
    Mapping{ProfileType::Movie, VolaroProfile::VOLARO_PROFILE_MOVIE},
    Mapping{ProfileType::Music, VolaroProfile::VOLARO_PROFILE_MUSIC},
    Mapping{ProfileType::Voice, VolaroProfile::VOLARO_PROFILE_VOICE},
    Mapping{ProfileType::Custom1, VolaroProfile::VOLARO_PROFILE_CUSTOM1},
    Mapping{ProfileType::Custom2, VolaroProfile::VOLARO_PROFILE_CUSTOM2},
    Mapping{ProfileType::Custom3, VolaroProfile::VOLARO_PROFILE_CUSTOM3},
};

} // namespace

std::optional<VolaroProfile> ProfileTypeHelper::MappedProfileTypeToVolaroProfile(ProfileType type) {
    const auto mapping = std::ranges::find(MAPPINGS, type, &Mapping::Type);
    return mapping != MAPPINGS.end() ? std::optional(mapping->Profile) : std::nullopt;
}

} // namespace Orvex::Common::AudioConfiguration
