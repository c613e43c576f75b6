#pragma once

#include "Orvex.Common/AudioConfiguration/EndpointModelId.h"
#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "Orvex.Common/OemPeripheralDevices/Manufacturer.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpoint;
}

namespace Orvex::Common::OemPeripheralDevices {

BOOST_DEFINE_ENUM_CLASS(PeripheralType, Headset, Controller)

/// One partner product. There is one object for each row of the table, which all callers share.
class OemDeviceModel {
public:
    OemDeviceModel(OemPeripheralDevices::Manufacturer manufacturer, std::string displayName,
                   std::vector<std::uint16_t> pids, PeripheralType type, std::string logoVersion, bool isPhrtf,
                   std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    OemPeripheralDevices::Manufacturer Manufacturer() const { return _manufacturer; }
    std::uint16_t Vid() const { return static_cast<std::uint16_t>(_manufacturer); }
    const std::vector<std::uint16_t>& Pids() const { return _pids; }
    const std::string& DisplayName() const { return _displayName; }
    PeripheralType Type() const { return _type; }

    /// The vendor id with the first product id: the model's identity in stored keys and in telemetry.
    AudioConfiguration::EndpointModelId EndpointModelId() const;

    /// Whether the product supports a personalised HRTF.
    bool IsPhrtf() const { return _isPhrtf; }
    void SetIsPhrtf(bool isPhrtf) { _isPhrtf = isPhrtf; }

    bool RepresentsDevice(std::uint16_t vid, std::uint16_t pid) const;
    bool RepresentsDevice(const AudioConfiguration::EndpointModelId& model) const;
    bool RepresentsDevice(const AudioConfiguration::IAudioEndpoint& endpoint) const;

    /// Fails for an id that this model does not represent.
    TrackParameters GetTelemetryParams(const AudioConfiguration::EndpointModelId& model) const;

    /// The URI of the logo that suits the theme, else of the white one; absent for an unknown maker.
    std::optional<std::string> GetLogoPath() const;

private:
    OemPeripheralDevices::Manufacturer _manufacturer;
    std::vector<std::uint16_t> _pids;
    std::string _displayName;
    PeripheralType _type;
    std::atomic<bool> _isPhrtf;
    std::string _logoVersion;
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
};

using OemDeviceModels = std::vector<std::shared_ptr<OemDeviceModel>>;

} // namespace Orvex::Common::OemPeripheralDevices
