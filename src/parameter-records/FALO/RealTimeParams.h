#pragma once

#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvex::SpatialSound::FALO {

struct EyesCoordinates : BaseByteWritable<EyesCoordinates> {
    std::vector<std::int32_t> Coordinates;

    std::uint32_t EyesCoordinatesCount() const { return CountOf(Coordinates); }

    bool operator==(const EyesCoordinates&) const = default;
};

/// Where the listener's eyes are.
struct RealTimeParams : BaseByteWritable<RealTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_v2_1_1_real_time_params";

    std::optional<FALO::EyesCoordinates> EyesCoordinates;

    bool operator==(const RealTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO
