#pragma once

#include "base/Enum.h"
#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::FALO::NALBE {

BOOST_DEFINE_FIXED_ENUM_CLASS(NalbeStatus, std::int32_t, NALBE_STATUS_DISABLED, NALBE_STATUS_ENABLED)

BOOST_DEFINE_FIXED_ENUM_CLASS(NalbeTuningPreset, std::int32_t, NALBE_TUNING_OFF, NALBE_TUNING_LOW, NALBE_TUNING_MEDIUM,
                              NALBE_TUNING_HIGH, NALBE_TUNING_BYPASS)

/// Whether the feature is on, and its tuning preset.
struct RunTimeParams : BaseByteWritable<RunTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_nalbe_v1_0_0_run_time_params";

    std::optional<NALBE::NalbeStatus> NalbeStatus;
    std::optional<NALBE::NalbeTuningPreset> NalbeTuningPreset;

    bool operator==(const RunTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO::NALBE
