#pragma once

#include "parameter-records/FALO/RunTimeBlocks.h"

namespace Orvex::Common::AudioConfiguration {

/// Downmixes to stereo.
struct MixMatrices {
    static FALO::MixMatrix MATRIX_5_1_2_TO_2_0() {
        return {.Coefficients = {16384, 0, 0, 16384, 11583, 11583, 8192, 8192, 16384, 0, 0, 16384, 16384, 0, 0, 16384}};
    }

    static FALO::MixMatrix MATRIX_5_1_TO_2_0() {
        return {.Coefficients = {16384, 0, 0, 16384, 11583, 11583, 8192, 8192, 16384, 0, 0, 16384}};
    }
};

} // namespace Orvex::Common::AudioConfiguration
