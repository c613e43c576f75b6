#pragma once

#include "Orvex.Common/Phrtf/IPhrtfProvider.h"
#include "base/CallSite.h"

#include <atomic>
#include <utility>

namespace Orvex::Common::AudioConfiguration {
class IAudioEndpoint;
class IAudioEndpointManager;
} // namespace Orvex::Common::AudioConfiguration

namespace Orvex::Common::Notifications {
struct ToastButton;
}

namespace Orvex::Common::OemPeripheralDevices {
class IOemDeviceInfoHelper;
}

namespace Orvex::Common::Phrtf {

class ToastWait;

/// The files are in PhrtfProvider.cpp; the headset and its toast in PhrtfProvider.Headset.cpp.
class PhrtfProvider final : public IPhrtfProvider {
public:
    /// Looks the endpoint manager and the peripheral recognition up in the container.
    PhrtfProvider();

    std::shared_ptr<const Signal> ToastWaitHandle() override;
    void ReleaseToastWaitHandle() override;

    bool IsPhrtfConfigFileRemoved() const override { return _isPhrtfConfigFileRemoved; }
    void SetIsPhrtfConfigFileRemoved(bool isRemoved) override;

    PhrtfConfiguration GetCurrentConfiguration() override;
    bool SaveCurrentConfiguration(const std::optional<PhrtfConfiguration>& config) override;
    bool IsPhrtfActive() override;
    std::optional<PhrtfSettings> GetCachedSettings(const std::optional<PhrtfConfiguration>& config) override;
    std::optional<PhrtfSettings> GetCachedSettings(const Guid& uuid) override;
    bool SaveSettings(const std::optional<PhrtfSettings>& settings) override;
    bool TryRemovePhrtfCache() override;

    /// Whether the active endpoint is a partner headset that supports a personalised HRTF, and that endpoint.
    std::pair<bool, std::shared_ptr<AudioConfiguration::IAudioEndpoint>> IsPhrtfOemDeviceActive();
    bool IsPhrtfOemActive() override;
    bool IsPhrftOemConnected() override;
    std::string GetActivePhrtfOemAudioRendererId() override;
    std::shared_ptr<Platform::ToastNotification>
    DisconnectOemHeadset(std::string_view endpointId, const OemPeripheralDevices::OemDeviceModel& deviceModel) override;

private:
    /// Absent when there is a file that cannot be reached just now.
    std::optional<PhrtfConfiguration> _readConfiguration(CallSite site);
    static bool _tryRemoveSettingsFile(const std::string& fileName);
    bool _tryRemoveConfigFile(bool triggerByUser = false);

    std::shared_ptr<Platform::ToastNotification>
    _displayToastNotification(std::string_view toastMessageKey, std::string_view hpModelName,
                              const std::vector<Notifications::ToastButton>& buttons);

    std::shared_ptr<AudioConfiguration::IAudioEndpointManager> _audioEndpointManager;
    std::shared_ptr<OemPeripheralDevices::IOemDeviceInfoHelper> _oemDeviceInfoHelper;
    // Shared with the toasts, which the platform may keep for longer than the provider lives.
    std::shared_ptr<ToastWait> _toastWait;
    std::atomic<bool> _isPhrtfConfigFileRemoved = false;
};

} // namespace Orvex::Common::Phrtf
