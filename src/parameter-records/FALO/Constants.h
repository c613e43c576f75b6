#pragma once

#include <array>
#include <cstdint>

namespace Orvex::SpatialSound::FALO {

struct Constants {
    static constexpr std::int32_t EYES_COORDINATES_MAX_COUNT = 6;
    static constexpr std::int32_t EYES_COORDINATES_MIN_VAL = -999;
    static constexpr std::int32_t EYES_COORDINATES_MAX_VAL = 999;
    static constexpr std::int32_t MAX_OUTPUT_CHANNELS = 10;
    static constexpr std::int32_t MAX_PROCESS_CHANNELS_V1 = 10;
    static constexpr std::int32_t MAX_PROCESS_CHANNELS_V2 = 12;
    static constexpr std::int32_t DYNAMIC_SPEAKER_OPTIMIZATION_AMOUNT_MIN = 0;
    static constexpr std::int32_t DYNAMIC_SPEAKER_OPTIMIZATION_AMOUNT_MAX = 8;

    /// How many channels the renderer processes in an `OutputMode`; two for a number that is none.
    static constexpr std::uint32_t JuvVrGetProcessChannels(std::int32_t mode) {
        constexpr std::array<std::uint32_t, 16> CHANNELS_BY_MODE{1, 2, 2, 6, 6, 8, 8, 10, 2, 2, 6, 8, 2, 2, 2, 12};
        return mode >= 0 && mode < std::ssize(CHANNELS_BY_MODE) ? CHANNELS_BY_MODE[mode] : 2;
    }
};

} // namespace Orvex::SpatialSound::FALO
