#pragma once

#include <string>
#include <vector>

namespace Orvex::Platform {
class IOrvexQEX;
}

namespace Orvex::Common::QexUtilities {

/// Playing one stream on several endpoints.
struct AudioMirroring {
    bool IsVisible = false;
    bool IsOn = false;
    std::vector<std::string> EnabledDevices;
    std::vector<std::string> DisabledDevices;

    static AudioMirroring CreateAudioMirroring(Platform::IOrvexQEX& client);

    /// Writes only `IsOn` and `EnabledDevices`.
    static void ApplyAudioMirroring(Platform::IOrvexQEX& client, const AudioMirroring& mirroring);

    std::string ToString() const;

    bool operator==(const AudioMirroring&) const = default;
};

} // namespace Orvex::Common::QexUtilities
