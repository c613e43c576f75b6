#pragma once

#include "platform/BackgroundTasks.h"

namespace Orvex::SpatialCodecs {

/// Finds the installed decoders and sends their report. It needs neither devices nor the driver, and so sets up only a
/// small part of the container.
class SendReportsBackgroundTask final : public Platform::IBackgroundTask {
public:
    static constexpr std::string_view RUNTIME_CLASS_NAME = "Orvex.SpatialCodecs.SendReportsBackgroundTask";

    void Run(Platform::IBackgroundTaskInstance& taskInstance) override;
};

} // namespace Orvex::SpatialCodecs
