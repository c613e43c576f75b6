#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Interface.h"
#include "platform/Deferral.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(SystemTriggerType, InternetAvailable, ServicingComplete, UserPresent, UserAway, TimeZoneChange)
BOOST_DEFINE_ENUM_CLASS(SystemConditionType, InternetAvailable)
BOOST_DEFINE_ENUM_CLASS(DeviceWatcherEventKind, Add, Update, Remove)
BOOST_DEFINE_ENUM_CLASS(BackgroundTaskCancellationReason, Abort, Terminating, ServicingUpdate)

struct SystemTrigger {
    SystemTriggerType Type{};
    bool OneShot = false;
};

struct TimeTrigger {
    std::uint32_t FreshnessMinutes = 0;
    bool OneShot = false;
};

/// Fires for audio render devices.
struct DeviceWatcherTrigger {
    std::vector<DeviceWatcherEventKind> EventKinds;
};

struct ApplicationTrigger {};

using BackgroundTrigger = std::variant<SystemTrigger, TimeTrigger, DeviceWatcherTrigger, ApplicationTrigger>;

struct BackgroundTaskBuilder {
    std::string Name;
    /// The runtime class to activate; empty for a task that runs inside the application.
    std::string TaskEntryPoint;
    bool CancelOnConditionLoss = true;
    BackgroundTrigger Trigger;
    std::optional<SystemConditionType> Condition;
};

/// The package's task registrations, which all its processes share.
class IBackgroundTasks : public Interface {
public:
    virtual void RequestAccessAsync() = 0;
    virtual void RemoveAccess() = 0;

    virtual std::vector<std::string> RegisteredTaskNames() const = 0;

    /// False when the platform makes no registration.
    virtual bool Register(const BackgroundTaskBuilder& builder) = 0;
    virtual void Unregister(std::string_view name, bool cancelRunningTask) = 0;

    /// Raises `ArgumentException` when the platform cannot watch for these events.
    virtual DeviceWatcherTrigger CreateAudioRenderTrigger(std::vector<DeviceWatcherEventKind> eventKinds) const = 0;
};

/// What a trigger has to tell the task; each kind of trigger derives its own.
class ITriggerDetails : public Interface {};

struct DeviceWatcherEvent {
    DeviceWatcherEventKind Kind{};
    std::string DeviceId;
    std::string DeviceName;
};

class IDeviceWatcherTriggerDetails : public ITriggerDetails {
public:
    virtual const std::vector<DeviceWatcherEvent>& DeviceWatcherEvents() const = 0;
};

/// One activation. It ends once `Run` has returned and its deferrals are complete.
class IBackgroundTaskInstance : public Interface {
public:
    virtual Guid InstanceId() const = 0;

    /// The name under which the task is registered or declared.
    virtual std::string TaskName() const = 0;

    /// Null for a trigger that has none.
    virtual ITriggerDetails* TriggerDetails() = 0;

    virtual Deferral GetDeferral() = 0;

    /// Raised at most once, on a worker, after `Run` has returned. A handler may block.
    virtual Event<BackgroundTaskCancellationReason>& Canceled() = 0;
};

/// An object that the platform makes for one activation, and keeps, with its task instance, until the activation has
/// ended and every handler of the instance's events has returned.
class IBackgroundTask : public Interface {
public:
    /// Called once, on a worker.
    virtual void Run(IBackgroundTaskInstance& taskInstance) = 0;
};

} // namespace Orvex::Platform
