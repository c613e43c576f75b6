#pragma once

#include <cstdint>

namespace Orvex::SpatialSound::FALO::QUORM {

struct Constants {
    static constexpr std::int32_t NUM_CHANNELS_MAX = 8;
    static constexpr std::int32_t NUM_BANDS = 20;
};

} // namespace Orvex::SpatialSound::FALO::QUORM
