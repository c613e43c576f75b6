/*
 * Carries a user band's frequency, gain and label to where it is shown. Moving keeps the label,
 * while both ways of copying and `Clone` drop it, since they all go through the copy constructor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Orvex::Common::AudioConfiguration {

/// One user band as it is shown. A copy carries the values but not the label.
struct FrequencyBandSetting {
    FrequencyBandSetting() = default;
    FrequencyBandSetting(std::int32_t centerFrequency, std::int32_t gain, std::string formattedLabel = {})
        : CenterFrequency(centerFrequency), Gain(gain), FormattedLabel(std::move(formattedLabel)) {}
    // Delegates without the third argument, so the label falls back to its empty default.
    FrequencyBandSetting(const FrequencyBandSetting& other) : FrequencyBandSetting(other.CenterFrequency, other.Gain) {}
    FrequencyBandSetting(FrequencyBandSetting&&) = default;
    // The temporary from `Clone` has no label, and moving it in clears the label held before, even
    // on self-assignment.
    FrequencyBandSetting& operator=(const FrequencyBandSetting& other) { return *this = other.Clone(); }
    FrequencyBandSetting& operator=(FrequencyBandSetting&&) = default;

    FrequencyBandSetting Clone() const { return *this; }
    // Compares the label too, so the copy of a labelled setting differs from its source.
    bool operator==(const FrequencyBandSetting&) const = default;

    std::int32_t CenterFrequency = 0;
    std::int32_t Gain = 0;
    std::string FormattedLabel;
};

} // namespace Orvex::Common::AudioConfiguration
