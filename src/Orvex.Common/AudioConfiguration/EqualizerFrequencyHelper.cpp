/*
 * Resamples gains from one set of centre frequencies to the other by linear interpolation. Both
 * directions share `MapFrequency`, which picks a pair of neighbouring source bands for each
 * target, draws the line through them and passes the value to `RoundIntoRange`. The source
 * frequencies must ascend without duplicates. Every user frequency is also a processing frequency,
 * so whole gains within the range survive the way from ten to twenty and back.
 */
#include "Orvex.Common/AudioConfiguration/EqualizerFrequencyHelper.h"

#include "Orvex.Common/AudioConfiguration/EqualizerBands.h"
#include "base/Exception.h"
#include "base/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Orvex::Common::AudioConfiguration {
namespace {

struct LinearFunction {
    double Slope;
    double Offset;

    double operator()(double x) const { return Slope * x + Offset; }
};

// `x1` and `x2` must differ, or the slope is a division by zero.
LinearFunction GetLinearFunction(double x1, double y1, double x2, double y2) {
    const double slope = (y2 - y1) / (x2 - x1);
    return {slope, y1 - slope * x1};
}

// Limited while still a double: a line that is extended can leave the range of an integer.
std::int32_t RoundIntoRange(double value, double customGainRange) {
    // A negative or NaN range has to be refused before `std::clamp`, whose lower bound must not
    // exceed the upper one. The largest range allowed still fits the cast.
    EqualizerFrequencyHelper::RequireGainRange(customGainRange);
    // The limit is rounded too, so the result is whole even at the limit: a range of 0.4 leaves 0
    // as the one possible gain.
    const double limit = std::nearbyint(customGainRange);
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), -limit, limit));
}

/// Beyond either end of `baseX`, the outermost line goes on.
template <std::size_t Count>
std::array<std::int32_t, Count> MapFrequency(std::span<const std::int32_t> baseX, std::span<const std::int32_t> baseY,
                                             const std::array<std::int32_t, Count>& resultX, double customGainRange) {
    std::array<std::int32_t, Count> gains{};
    std::ranges::transform(resultX, gains.begin(), [&](std::int32_t x) {
        // Leaving the first and last band out of the search keeps `above` between 1 and the last
        // index. From ten bands, 656 Hz finds 1031; with gains 0 at 469 and 100 at 1031 it gets
        // 33. For 19688 Hz the line from 9000 to 13875 goes on: gains 0 and 100 there give about
        // 219, cut to 192 by the default range.
        const auto above = std::upper_bound(baseX.begin() + 1, baseX.end() - 1, x) - baseX.begin();
        const auto line = GetLinearFunction(baseX[above - 1], baseY[above - 1], baseX[above], baseY[above]);
        return RoundIntoRange(line(x), customGainRange);
    });
    return gains;
}

} // namespace

EqualizerBands::Juv20Values EqualizerFrequencyHelper::Map10BandsTo20(const EqualizerBands::User10Values& sourceGains,
                                                                     double customGainRange) {
    return MapFrequency(EqualizerBands::User10Bands, sourceGains, EqualizerBands::Juv20Bands, customGainRange);
}

EqualizerBands::User10Values EqualizerFrequencyHelper::Map20BandsTo10(const EqualizerBands::Juv20Values& sourceGains,
                                                                      double customGainRange) {
    return MapFrequency(EqualizerBands::Juv20Bands, sourceGains, EqualizerBands::User10Bands, customGainRange);
}

std::int32_t EqualizerFrequencyHelper::InCustomRange(std::int32_t value, double customGainRange) {
    return RoundIntoRange(value, customGainRange);
}

bool EqualizerFrequencyHelper::IsGainRange(double customGainRange) {
    // NaN fails both comparisons and so counts as out of range.
    return customGainRange >= 0 && customGainRange <= std::numeric_limits<std::int32_t>::max();
}

void EqualizerFrequencyHelper::RequireGainRange(double customGainRange) {
    if (!IsGainRange(customGainRange)) {
        throw ArgumentOutOfRangeException(Format("CustomGainRange cannot be {}", customGainRange));
    }
}

} // namespace Orvex::Common::AudioConfiguration
