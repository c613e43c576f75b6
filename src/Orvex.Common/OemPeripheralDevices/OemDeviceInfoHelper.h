#pragma once

#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceWhitelist.h"

#include <mutex>

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpointManager;
}

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::OemPeripheralDevices {

class OemDeviceInfoHelper : public IOemDeviceInfoHelper {
public:
    /// Starts to look for gamepads, and does not wait for them.
    OemDeviceInfoHelper(std::shared_ptr<AudioConfiguration::IAudioEndpointManager> audioEndpointManager,
                        std::shared_ptr<IBasicSystemInfoAggregator> systemInfo,
                        std::shared_ptr<Storage::ILocalAppStorage> storage,
                        std::shared_ptr<IOemDeviceWhitelist> oemDeviceWhitelist);

    std::vector<Endpoint> GetOemDevices() override;
    OemDeviceModels GetOemDeviceModels() override;
    OemDeviceModels GetEverConnectedOemDeviceModels() override;
    std::vector<ModelToReport> GetOemDeviceToReportModels() override;
    bool IsOemDevice(const Endpoint& headset) override;
    bool IsPhrtfOemDevice(const Endpoint& headset) override;
    bool IsPhrtfOemDevice(const std::shared_ptr<OemDeviceModel>& deviceModel) const override;
    bool IsPhrtfOemDeviceActive() override;
    std::shared_ptr<OemDeviceModel> GetModel(const Endpoint& headset) override;
    void ReportDeviceConnected(const std::string& endpointId) override;
    void ClearCache() override;
    Event<>& GamepadsUpdated() override;

private:
    /// The model cache, and the gamepad watch that empties it. Shared with the work that sets the watch up.
    class WatchedCache;

    struct RecordedModel {
        ModelToReport Model;
        bool Value;
    };

    std::shared_ptr<OemDeviceModel> _findModel(const AudioConfiguration::IAudioEndpoint& headset) const;
    std::shared_ptr<OemDeviceModel> _findConnectedController() const;
    std::vector<RecordedModel> _readRecordedModels() const;

    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
    std::shared_ptr<IBasicSystemInfoAggregator> _systemInfo;
    std::shared_ptr<Storage::ILocalAppStorage> _storage;
    std::shared_ptr<IOemDeviceWhitelist> _oemDeviceWhitelist;
    std::shared_ptr<WatchedCache> _modelCache;
    // Held from the look at a model's record until it is written, so that overlapping requests report it once.
    std::mutex _reportSemaphore;
};

} // namespace Orvex::Common::OemPeripheralDevices
