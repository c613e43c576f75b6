#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Orvex::Common::AudioConfiguration {

/// The two resolutions of the graphic equalizer.
struct EqualizerBands {
    using User10Values = std::array<std::int32_t, 10>;
    using Juv20Values = std::array<std::int32_t, 20>;

    // Centre frequencies in hertz. The labels are the customary ones, not the frequencies that are computed with.
    static constexpr User10Values User10Bands{47, 141, 234, 328, 469, 1031, 2250, 4688, 9000, 13875};
    static constexpr std::array<std::string_view, 10> User10BandsLabels{"32 Hz", "64 Hz", "125 Hz", "250 Hz", "500 Hz",
                                                                        "1 kHz", "2 kHz", "4 kHz",  "8 kHz",  "16 kHz"};
    static constexpr Juv20Values Juv20Bands{47,   141,  234,  328,  469,  656,  844,  1031,  1313,  1688,
                                            2250, 3000, 3750, 4688, 5813, 7125, 9000, 11250, 13875, 19688};

    bool operator==(const EqualizerBands&) const = default;
};

} // namespace Orvex::Common::AudioConfiguration
