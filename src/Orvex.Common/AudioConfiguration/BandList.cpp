/*
 * Turns two parallel lists into the band records that an equalizer configuration takes.
 */
#include "Orvex.Common/AudioConfiguration/BandList.h"

#include <algorithm>

namespace Orvex::Common::AudioConfiguration {

std::vector<FALO::BandConfiguration> MakeBandList(std::span<const std::int32_t> centerFrequencies,
                                                  std::span<const std::int32_t> gains) {
    // Sized by the shorter list, so the loop stays within both: 20 frequencies and 10 gains make
    // 10 bands, and an empty list makes none.
    std::vector<FALO::BandConfiguration> bands(std::min(centerFrequencies.size(), gains.size()));
    for (std::size_t band = 0; band < bands.size(); ++band) {
        bands[band] = {.CenterFrequency = centerFrequencies[band], .Gain = gains[band]};
    }
    return bands;
}

} // namespace Orvex::Common::AudioConfiguration
