#pragma once

#include "parameter-records/FALO/RunTimeBlocks.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orvex::Common::AudioConfiguration {

/// Pairs each centre frequency with its gain, until the shorter list ends.
std::vector<FALO::BandConfiguration> MakeBandList(std::span<const std::int32_t> centerFrequencies,
                                                  std::span<const std::int32_t> gains);

} // namespace Orvex::Common::AudioConfiguration
