/*
 * Creates a platform watcher for audio render devices and turns its added and removed records into
 * the wrapped types that subscribers of DeviceWatcher receive.
 */
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceWatcher.h"

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Windows/Devices/Enumeration/DeviceInformation.h"
#include "platform/MediaDevices.h"
#include "platform/Platform.h"

namespace Orvex::Common::Windows::Devices::Enumeration {

DeviceWatcher::DeviceWatcher() {
    // Fetched before the try because the catch block names it; a failure of this call goes out
    // untracked.
    const auto selector = Platform::Current().MediaDevices->GetAudioRenderSelector();
    try {
        _deviceWatcher = Platform::Current().Devices->CreateWatcher(selector);
        _deviceWatcher->Added().Subscribe([events = _events](const Platform::DeviceRecord& record) {
            events->Added.Raise(std::make_shared<DeviceInformation>(record));
        });
        _deviceWatcher->Removed().Subscribe([events = _events](const Platform::DeviceRecordUpdate& update) {
            events->Removed.Raise(DeviceInformationUpdate(update));
        });
    } catch (const std::exception& failure) {
        Track::Error(failure, "Failed to set device watcher for AudioRenderSelector {}", selector);
        // Thrown on after tracking, so that no DeviceWatcher comes to exist without the platform
        // watcher that Start and Stop use unchecked.
        throw;
    }
}

} // namespace Orvex::Common::Windows::Devices::Enumeration
