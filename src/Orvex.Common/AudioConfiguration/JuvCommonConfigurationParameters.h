#pragma once

#include "Orvex.Common/AudioConfiguration/Equalizer.h"
#include "Orvex.Common/AudioConfiguration/IntelligentEqualizerType.h"
#include "parameter-records/FALO/RunTimeBlocks.h"

namespace Orvex::Common::AudioConfiguration {

/// The equalizer curves that both renderers use, over `Equalizer::Juv20Bands`.
struct JuvCommonConfigurationParameters {
    static constexpr Equalizer::Juv20Values DETAILED_GAINS{150, 142, 188, 216, 189, 195, 202, 199, 210, 225,
                                                           230, 236, 235, 235, 214, 165, 112, 49,  -24, -217};
    static constexpr Equalizer::Juv20Values BALANCED_GAINS{157, 167, 218, 218, 203, 188, 192, 192, 205, 213,
                                                           218, 209, 193, 159, 134, 97,  71,  22,  -90, -283};
    static constexpr Equalizer::Juv20Values WARM_GAINS{114, 146, 183, 169, 170, 128, 103, 90,  98,   126,
                                                       127, 140, 96,  85,  80,  66,  38,  -32, -132, -275};

    /// Raises `KeyNotFoundException` for `Off`, which has no curve.
    static FALO::IeqConfig IeqConfigurations(IntelligentEqualizerType type);

    static FALO::GraphicEqualizerConfig ZeroGeq();
};

} // namespace Orvex::Common::AudioConfiguration
