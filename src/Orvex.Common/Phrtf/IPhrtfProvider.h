#pragma once

#include "Orvex.Common/Phrtf/PhrtfConfiguration.h"
#include "Orvex.Common/Phrtf/PhrtfSettings.h"
#include "base/Interface.h"

#include <memory>

namespace Orvex {
class Signal;
}

namespace Orvex::Platform {
class ToastNotification;
}

namespace Orvex::Common::OemPeripheralDevices {
class OemDeviceModel;
}

namespace Orvex::Common::Phrtf {

/// Keeps the user's personalised HRTF: a configuration file, and the settings file that it names. Each operation reads
/// them anew, and files that are damaged or do not belong together are removed. An absent argument raises
/// `ArgumentNullException`; no failure of a file reaches the caller.
class IPhrtfProvider : public Interface {
public:
    /// Completes when the disconnect toast has timed out or was closed. After that, a new one is made.
    virtual std::shared_ptr<const Signal> ToastWaitHandle() = 0;
    virtual void ReleaseToastWaitHandle() = 0;

    /// Whether the provider has removed the configuration of its own accord.
    virtual bool IsPhrtfConfigFileRemoved() const = 0;
    virtual void SetIsPhrtfConfigFileRemoved(bool isRemoved) = 0;

    /// The default configuration when there is none to read.
    virtual PhrtfConfiguration GetCurrentConfiguration() = 0;
    virtual bool SaveCurrentConfiguration(const std::optional<PhrtfConfiguration>& config) = 0;
    virtual bool IsPhrtfActive() = 0;

    /// The settings that the configuration names, when their checksum is the configuration's.
    virtual std::optional<PhrtfSettings> GetCachedSettings(const std::optional<PhrtfConfiguration>& config) = 0;

    /// The settings of one capture, whatever the configuration says.
    virtual std::optional<PhrtfSettings> GetCachedSettings(const Guid& uuid) = 0;
    virtual bool SaveSettings(const std::optional<PhrtfSettings>& settings) = 0;

    /// True when both files are gone.
    virtual bool TryRemovePhrtfCache() = 0;

    // Whether the active endpoint is a partner headset that supports a personalised HRTF.
    virtual bool IsPhrtfOemActive() = 0;
    virtual bool IsPhrftOemConnected() = 0;

    /// The active endpoint's id when it is such a headset, else empty.
    virtual std::string GetActivePhrtfOemAudioRendererId() = 0;

    /// Tells the user that the headset is gone. Answers the toast only when it has buttons, as it does while the
    /// personalised HRTF is active.
    virtual std::shared_ptr<Platform::ToastNotification>
    DisconnectOemHeadset(std::string_view endpointId, const OemPeripheralDevices::OemDeviceModel& deviceModel) = 0;
};

} // namespace Orvex::Common::Phrtf
