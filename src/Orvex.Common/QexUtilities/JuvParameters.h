#pragma once

#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"

#include <optional>

namespace Orvex::Common::QexUtilities {

/// The driver's tuning, as the headphone renderer's records. Only tunings from 3.3 on have an init-time record.
struct JuvParameters {
    std::optional<SpatialSound::FALO::InitTimeParams> InitTime;
    std::optional<SpatialSound::FALO::RunTimeParams> RunTime;

    bool operator==(const JuvParameters&) const = default;
};

} // namespace Orvex::Common::QexUtilities
