#pragma once

#include <string_view>

/// The subtypes under which the platform's spatial-sound stack knows its formats.
namespace Orvex::Platform::SpatialAudioFormatSubtype {

inline constexpr std::string_view OrvexVolaroForHeadphones = "{A0D10001-5E7A-4C1B-9F30-6F7276657801}";
inline constexpr std::string_view OrvexVolaroForHomeTheater = "{A0D10002-5E7A-4C1B-9F30-6F7276657802}";
inline constexpr std::string_view OrvexVolaroForSpeakers = "{A0D10003-5E7A-4C1B-9F30-6F7276657803}";
inline constexpr std::string_view WindowsSonic = "{A0D10004-5E7A-4C1B-9F30-6F7276657804}";
inline constexpr std::string_view DTSHeadphoneX = "{A0D10005-5E7A-4C1B-9F30-6F7276657805}";
inline constexpr std::string_view DTSXUltra = "{A0D10006-5E7A-4C1B-9F30-6F7276657806}";
inline constexpr std::string_view Off = "{00000000-0000-0000-0000-000000000000}";

} // namespace Orvex::Platform::SpatialAudioFormatSubtype
