#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common::AudioConfiguration {

/// The vendor and product id of a USB or Bluetooth device; both are zero for any other.
struct EndpointModelId {
    static constexpr std::string_view MODEL_STRING_FORMAT = "VID_{0}&PID_{1}";
    static constexpr std::string_view ID_REGEX_GROUP = "([0-9A-F]{4})";

    std::uint16_t Vid = 0;
    std::uint16_t Pid = 0;

    /// Finds the text form anywhere in `modelString`, in any letter case.
    static std::optional<EndpointModelId> TryParse(std::string_view modelString);

    /// Finds the ids in a USB or Bluetooth device instance id.
    static EndpointModelId FromHardwareId(std::string_view hardwareId);

    /// Such as VID_045E&PID_0A4A.
    std::string ToString() const;

    bool operator==(const EndpointModelId&) const = default;
};

} // namespace Orvex::Common::AudioConfiguration
