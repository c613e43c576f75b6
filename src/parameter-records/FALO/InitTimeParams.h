#pragma once

#include "parameter-records/BaseByteWritable.h"
#include "parameter-records/FALO/Enumerations.h"
#include "parameter-records/FALO/HeadphoneTuning.h"

#include <optional>

namespace Orvex::SpatialSound::FALO {

/// What is fixed when the headphone or the built-in-speaker renderer is set up.
struct InitTimeParams : BaseByteWritable<InitTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_v2_1_1_init_time_params";

    std::optional<bool> MiProcessDisable;
    std::optional<bool> VirtualBassProcessEnable;
    std::optional<JuvMode> Mode;
    std::optional<FALO::HeadphoneTuning> HeadphoneTuning;
    std::optional<FALO::HeadphoneTuningV2> HeadphoneTuningV2;
    std::optional<FALO::HeadphoneTuningV3> HeadphoneTuningV3;
    std::optional<bool> DynamicSpeakerOptimizationEnable;

    bool operator==(const InitTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO
