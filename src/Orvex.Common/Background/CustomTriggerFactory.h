#pragma once

#include "platform/BackgroundTasks.h"

#include <cstdint>
#include <optional>

namespace Orvex::Common::Background {

class CustomTriggerFactory {
public:
    /// Always fires when an audio render device is added. None when the platform cannot watch for these events.
    std::optional<Platform::BackgroundTrigger> GetDeviceWatcherTrigger(bool triggerOnRemove,
                                                                       bool triggerOnUpdate) const;

    /// `freshnessTime` is in minutes.
    Platform::TimeTrigger GetTimeTrigger(std::uint32_t freshnessTime, bool oneShot) const {
        return {freshnessTime, oneShot};
    }
};

} // namespace Orvex::Common::Background
