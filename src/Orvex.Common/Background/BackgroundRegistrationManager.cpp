#include "Orvex.Common/Background/BackgroundRegistrationManager.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Orvex::Common::Background {
namespace {

using namespace Platform;

struct TriggerName {
    std::string operator()(const SystemTrigger& trigger) const { return EnumName(trigger.Type); }
    std::string operator()(const TimeTrigger& /*unused*/) const { return "TimeTrigger"; }
    std::string operator()(const DeviceWatcherTrigger& /*unused*/) const { return "DeviceWatcherTrigger"; }
    std::string operator()(const ApplicationTrigger& /*unused*/) const { return "ApplicationTrigger"; }
};

} // namespace

bool BackgroundRegistrationManager::TryRegisterSystemTrigger(SystemTriggerType triggerType,
                                                             std::optional<std::string_view> entryPoint) {
    return TryRegisterCustomTrigger(SystemTrigger{.Type = triggerType, .OneShot = false}, entryPoint);
}

bool BackgroundRegistrationManager::TryRegisterCustomTrigger(const std::optional<BackgroundTrigger>& trigger,
                                                             std::optional<std::string_view> entryPoint,
                                                             std::optional<SystemConditionType> condition) {
    if (!trigger) {
        return false;
    }
    auto taskName = _getTaskName(std::visit(TriggerName(), *trigger), entryPoint);
    return _tryRegisterTask(_getTaskBuilder(std::move(taskName), *trigger, entryPoint.value_or(""), condition));
}

bool BackgroundRegistrationManager::TryRegisterApplicationTrigger(const std::optional<BackgroundTrigger>& trigger) {
    return TryRegisterCustomTrigger(trigger, std::nullopt);
}

void BackgroundRegistrationManager::UnregisterTriggers() {
    auto& tasks = *Current().BackgroundTasks;
    for (const auto& name : tasks.RegisteredTaskNames()) {
        tasks.Unregister(name, /*cancelRunningTask=*/true);
    }
    tasks.RemoveAccess();
}

bool BackgroundRegistrationManager::_isRegistered(std::string_view taskName) {
    const auto names = Current().BackgroundTasks->RegisteredTaskNames();
    return std::ranges::find(names, taskName) != names.end();
}

bool BackgroundRegistrationManager::_tryRegisterTask(const BackgroundTaskBuilder& builder) {
    if (_isRegistered(builder.Name)) {
        Log::Debug("[{}] Task already registered", builder.Name);
        return true;
    }
    try {
        auto& tasks = *Current().BackgroundTasks;
        tasks.RequestAccessAsync();
        if (!tasks.Register(builder)) {
            return false;
        }
        Log::Debug("[{}] Task registered", builder.Name);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning(failure, "[{}] Failed to register background task", builder.Name);
        return false;
    }
}

std::string BackgroundRegistrationManager::_getTaskName(std::string_view triggerName,
                                                        std::optional<std::string_view> entryPoint) {
    return Format("{}:{}", triggerName, entryPoint.value_or(BACKGROUND_TASK_NAME_POSTFIX));
}

BackgroundTaskBuilder BackgroundRegistrationManager::_getTaskBuilder(std::string taskName, BackgroundTrigger trigger,
                                                                     std::string_view taskEntryPoint,
                                                                     std::optional<SystemConditionType> condition) {
    return {
        .Name = std::move(taskName),
        .TaskEntryPoint = std::string(taskEntryPoint),
        .CancelOnConditionLoss = taskEntryPoint.empty(),
        .Trigger = std::move(trigger),
        .Condition = condition,
    };
}

} // namespace Orvex::Common::Background
