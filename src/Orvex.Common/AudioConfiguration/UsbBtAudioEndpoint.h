#pragma once

#include "Orvex.Common/AudioConfiguration/AudioEndpoint.h"

namespace Orvex::Common::AudioConfiguration {

/// An endpoint of a USB or Bluetooth device on a PC.
class UsbBtAudioEndpoint : public AudioEndpoint {
public:
    using AudioEndpoint::AudioEndpoint;

    /// Many headsets call themselves speakers. They count as headphones unless the driver processes them.
    EndpointFormFactor FormFactor() const override;
};

/// One of the platform maker's own peripherals.
class SurfacePeripheralAudioEndpoint final : public UsbBtAudioEndpoint {
public:
    using UsbBtAudioEndpoint::UsbBtAudioEndpoint;
};

} // namespace Orvex::Common::AudioConfiguration
