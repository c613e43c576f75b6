/*
 * Declares the live upmixer's settings, both optional, and the channel counts it can be given.
 */
#pragma once

#include "base/Enum.h"
#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::GRESK {

/// Each value is the number of input channels.
enum class LiveUpmixerActiveChannelCount : std::int32_t {
    INPUT_CHANNEL_MONO = 1,
    INPUT_CHANNEL_STEREO = 2,
    // The parts of the name add up to the value: 5 + 1 = 6, and likewise 7 + 1 + 4 = 12 below.
    INPUT_CHANNEL_5_1 = 6,
    INPUT_CHANNEL_7_1 = 8,
    INPUT_CHANNEL_7_1_4 = 12,
};
// Reflection sees only the enumerators listed here, so a new one must be added in both places.
BOOST_DESCRIBE_ENUM(LiveUpmixerActiveChannelCount, INPUT_CHANNEL_MONO, INPUT_CHANNEL_STEREO, INPUT_CHANNEL_5_1,
                    INPUT_CHANNEL_7_1, INPUT_CHANNEL_7_1_4)

/// The home-theater renderer's live upmixer.
struct RunTimeParams : BaseByteWritable<RunTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "gresk_v1_0_0_run_time_params";

    std::optional<LiveUpmixerActiveChannelCount> ActiveChannels;
    std::optional<bool> EnableUpmixer;

    bool operator==(const RunTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::GRESK
