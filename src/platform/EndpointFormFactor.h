#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace Orvex::Platform {

BOOST_DEFINE_FIXED_ENUM_CLASS(EndpointFormFactor, std::uint32_t, RemoteNetworkDevice, Speakers, LineLevel, Headphones,
                              Microphone, Headset, Handset, UnknownDigitalPassthrough, SPDIF, DigitalAudioDisplayDevice,
                              UnknownFormFactor)

} // namespace Orvex::Platform
