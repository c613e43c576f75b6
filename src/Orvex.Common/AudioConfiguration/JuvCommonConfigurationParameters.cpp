#include "Orvex.Common/AudioConfiguration/JuvCommonConfigurationParameters.h"

#include "Orvex.Common/AudioConfiguration/BandList.h"
#include "base/Exception.h"
#include "base/Format.h"

namespace Orvex::Common::AudioConfiguration {

FALO::IeqConfig JuvCommonConfigurationParameters::IeqConfigurations(IntelligentEqualizerType type) {
    switch (type) {
        case IntelligentEqualizerType::Detailed: return {.Bands = MakeBandList(Equalizer::Juv20Bands, DETAILED_GAINS)};
        case IntelligentEqualizerType::Balanced: return {.Bands = MakeBandList(Equalizer::Juv20Bands, BALANCED_GAINS)};
        case IntelligentEqualizerType::Warm: return {.Bands = MakeBandList(Equalizer::Juv20Bands, WARM_GAINS)};
        default: throw KeyNotFoundException(Format("The intelligent equalizer has no curve for '{}'", type));
    }
}

FALO::GraphicEqualizerConfig JuvCommonConfigurationParameters::ZeroGeq() {
    return Equalizer().ToGraphicEqualizerConfig();
}

} // namespace Orvex::Common::AudioConfiguration
