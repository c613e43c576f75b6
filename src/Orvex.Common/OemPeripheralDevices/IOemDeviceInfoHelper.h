#pragma once

#include "Orvex.Common/OemPeripheralDevices/OemDeviceModel.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <utility>

namespace Orvex::Common::OemPeripheralDevices {

/// Recognises partner headsets and controllers. Every question about an endpoint first waits until the platform has had
/// the time to list its gamepads, half a second from construction at most. An endpoint may be null.
class IOemDeviceInfoHelper : public Interface {
public:
    using Endpoint = std::shared_ptr<AudioConfiguration::IAudioEndpoint>;
    using ModelToReport = std::pair<std::shared_ptr<OemDeviceModel>, AudioConfiguration::EndpointModelId>;

    /// The partner devices among the current endpoints, and their models, each once.
    virtual std::vector<Endpoint> GetOemDevices() = 0;
    virtual OemDeviceModels GetOemDeviceModels() = 0;

    /// The models whose first connection was recorded, and those of them whose record is still false.
    virtual OemDeviceModels GetEverConnectedOemDeviceModels() = 0;
    virtual std::vector<ModelToReport> GetOemDeviceToReportModels() = 0;

    virtual bool IsOemDevice(const Endpoint& headset) = 0;
    virtual bool IsPhrtfOemDevice(const Endpoint& headset) = 0;
    virtual bool IsPhrtfOemDevice(const std::shared_ptr<OemDeviceModel>& deviceModel) const = 0;
    virtual bool IsPhrtfOemDeviceActive() = 0;

    /// Null for a device that is no partner's.
    virtual std::shared_ptr<OemDeviceModel> GetModel(const Endpoint& headset) = 0;

    /// Tracks and records a partner model's first connection, once for the installation.
    virtual void ReportDeviceConnected(const std::string& endpointId) = 0;

    virtual void ClearCache() = 0;

    /// Raised on the platform's event thread after a gamepad has come or gone.
    virtual Event<>& GamepadsUpdated() = 0;
};

} // namespace Orvex::Common::OemPeripheralDevices
