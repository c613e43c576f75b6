#pragma once

#include "platform/SpatialAudioFormatSubtype.h"

#include <array>
#include <string_view>

namespace Orvex::Host {

struct SpatialFormat {
    /// What machine.json and the command line call it.
    std::string_view Name;
    std::string_view Subtype;
};

inline constexpr std::array SPATIAL_FORMATS{
    SpatialFormat{"headphones", Platform::SpatialAudioFormatSubtype::OrvexVolaroForHeadphones},
    SpatialFormat{"home-theater", Platform::SpatialAudioFormatSubtype::OrvexVolaroForHomeTheater},
    SpatialFormat{"speakers", Platform::SpatialAudioFormatSubtype::OrvexVolaroForSpeakers},
    SpatialFormat{"sonic", Platform::SpatialAudioFormatSubtype::WindowsSonic},
    SpatialFormat{"dts-headphone", Platform::SpatialAudioFormatSubtype::DTSHeadphoneX},
    SpatialFormat{"dts-ultra", Platform::SpatialAudioFormatSubtype::DTSXUltra},
    SpatialFormat{"off", Platform::SpatialAudioFormatSubtype::Off},
};

// Null when there is no such format. A subtype matches in any letter case.
const SpatialFormat* FindFormatByName(std::string_view name);
const SpatialFormat* FindFormatBySubtype(std::string_view subtype);

} // namespace Orvex::Host
