#pragma once

#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::FALO::QUORM {

/// What is fixed when a monitor's low-latency stage is set up.
struct InitTimeParams : BaseByteWritable<InitTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_quorm_v1_0_0_init_time_params";

    std::optional<std::uint32_t> MaxNumChannels;
    std::optional<std::uint32_t> MaxNumOperations;

    bool operator==(const InitTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO::QUORM
