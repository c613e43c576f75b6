#pragma once

#include <array>
#include <cstdint>

namespace Orvex::Common::AudioConfiguration {

/// Carries gains between the user's bands and the processing bands along straight lines over frequency. Results are
/// rounded, halves to the even neighbour, and held within the range, which must pass `IsGainRange`.
struct EqualizerFrequencyHelper {
    static std::array<std::int32_t, 20> Map10BandsTo20(const std::array<std::int32_t, 10>& sourceGains,
                                                       double customGainRange);
    static std::array<std::int32_t, 10> Map20BandsTo10(const std::array<std::int32_t, 20>& sourceGains,
                                                       double customGainRange);
    static std::int32_t InCustomRange(std::int32_t value, double customGainRange);

    /// Neither negative nor beyond a 32-bit integer.
    static bool IsGainRange(double customGainRange);
    static void RequireGainRange(double customGainRange);
};

} // namespace Orvex::Common::AudioConfiguration
