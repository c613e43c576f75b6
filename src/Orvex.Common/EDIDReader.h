#pragma once

#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformation.h"
#include "base/Bytes.h"
#include "base/Enum.h"

#include <cstddef>
#include <cstdint>

namespace Orvex::Common {

/// Finds in a display's EDID which profile of the Kiro audio-transmission format its HDMI sink can decode.
class EdidReader {
public:
    /// A profile's value is its code in a short audio descriptor.
    enum class KiroProfile : std::int32_t {
        KiroProfile1 = 0,
        KiroProfile2 = 1,
        KiroProfile3 = 3,
        KiroProfile4 = 7,
        NoKiroProfile = -100,
    };
    BOOST_DESCRIBE_NESTED_ENUM(KiroProfile, KiroProfile1, KiroProfile2, KiroProfile3, KiroProfile4, NoKiroProfile)

    // Both take a display monitor's interface, and fail when it cannot be opened.
    static Bytes GetEdid(const Windows::Devices::Enumeration::IDeviceInformation& deviceInfo);
    static KiroProfile GetKiroProfileAsync(const Windows::Devices::Enumeration::IDeviceInformation& deviceInfo);

    /// The last CTA-861 block that has data blocks decides. Raises `IndexOutOfRangeException` when a byte that is
    /// needed lies past the end.
    static KiroProfile GetKiroProfile(ByteSpan edid);

private:
    static KiroProfile _getKiroProfileFromDataBlockCollection(ByteSpan bytes, std::size_t start, std::size_t end);
    static KiroProfile _getKiroProfile(std::uint8_t code);
};

} // namespace Orvex::Common
