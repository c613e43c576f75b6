#pragma once

#include "Orvex.Common/AudioConfiguration/IAudioEndpoint.h"
#include "Orvex.Common/Windows/Devices/Enumeration/IDeviceInformationFactory.h"

namespace Orvex::Common::AudioConfiguration {

/// Whether a PC's endpoint can carry the home-theater format. The EDID tells when exactly one display hangs on an
/// adapter of the endpoint's vendor; otherwise any HDMI endpoint is taken to. A failure answers false.
bool IsGreskSupported(const IAudioEndpoint& endpoint,
                      Windows::Devices::Enumeration::IDeviceInformationFactory& deviceInformationFactory);

} // namespace Orvex::Common::AudioConfiguration
