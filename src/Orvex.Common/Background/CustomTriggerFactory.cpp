#include "Orvex.Common/Background/CustomTriggerFactory.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"

namespace Orvex::Common::Background {

using Platform::DeviceWatcherEventKind;

std::optional<Platform::BackgroundTrigger> CustomTriggerFactory::GetDeviceWatcherTrigger(bool triggerOnRemove,
                                                                                         bool triggerOnUpdate) const {
    std::vector eventKinds{DeviceWatcherEventKind::Add};
    if (triggerOnRemove) {
        eventKinds.push_back(DeviceWatcherEventKind::Remove);
    }
    if (triggerOnUpdate) {
        eventKinds.push_back(DeviceWatcherEventKind::Update);
    }
    try {
        return Platform::Current().BackgroundTasks->CreateAudioRenderTrigger(std::move(eventKinds));
    } catch (const ArgumentException& failure) {
        Log::Warning(failure, "Failed to create device watcher");
        return std::nullopt;
    }
}

} // namespace Orvex::Common::Background
