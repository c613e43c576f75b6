#pragma once

#include "platform/BackgroundTasks.h"

namespace Orvex::SpatialCodecs {

/// Runs after the package was updated. It removes the old version's task registrations, which the next request makes
/// anew, and on a console asks for one more auto-enablement.
class UpdateBackgroundTask final : public Platform::IBackgroundTask {
public:
    static constexpr std::string_view RUNTIME_CLASS_NAME = "Orvex.SpatialCodecs.UpdateBackgroundTask";

    void Run(Platform::IBackgroundTaskInstance& taskInstance) override;

private:
    static void _saveOneTimeAutoEnablementKey();
};

} // namespace Orvex::SpatialCodecs
