#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace Orvex::Common::AudioConfiguration {

/// The numbers are stored and sent, so they never change.
enum class ProfileType : std::int32_t {
    Movie = 0,
    Music = 1,
    Game = 2,
    Voice = 3,
    Dynamic = 5,
    Test = 6,
    None = 7,
    Custom1 = 44,
    Custom2 = 45,
    Custom3 = 46,
};
BOOST_DESCRIBE_ENUM(ProfileType, Movie, Music, Game, Voice, Dynamic, Test, None, Custom1, Custom2, Custom3)

} // namespace Orvex::Common::AudioConfiguration
