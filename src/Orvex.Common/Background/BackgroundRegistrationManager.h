#pragma once

#include "platform/BackgroundTasks.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common::Background {

/// Registers the package's background tasks, each under the name "<trigger>:<entry point>", and none of them twice.
///
/// A registration answers whether the name is registered afterwards. Without an entry point the task runs inside the
/// application. Nothing here locks: of two registrations of one name that overlap, both may register.
class BackgroundRegistrationManager {
public:
    static constexpr std::string_view BACKGROUND_TASK_NAME_POSTFIX = "BackgroundTask";

    static bool TryRegisterSystemTrigger(Platform::SystemTriggerType triggerType,
                                         std::optional<std::string_view> entryPoint);

    static bool TryRegisterCustomTrigger(const std::optional<Platform::BackgroundTrigger>& trigger,
                                         std::optional<std::string_view> entryPoint,
                                         std::optional<Platform::SystemConditionType> condition = std::nullopt);

    static bool TryRegisterApplicationTrigger(const std::optional<Platform::BackgroundTrigger>& trigger);

    /// Also cancels the tasks that are running, and withdraws the package's background access.
    static void UnregisterTriggers();

private:
    static bool _isRegistered(std::string_view taskName);
    static bool _tryRegisterTask(const Platform::BackgroundTaskBuilder& builder);
    static std::string _getTaskName(std::string_view triggerName, std::optional<std::string_view> entryPoint);
    static Platform::BackgroundTaskBuilder _getTaskBuilder(std::string taskName, Platform::BackgroundTrigger trigger,
                                                           std::string_view taskEntryPoint,
                                                           std::optional<Platform::SystemConditionType> condition);
};

} // namespace Orvex::Common::Background
