#pragma once

#include "base/DateTimeOffset.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "host/HostContext.h"
#include "platform/BackgroundTasks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Host {

template <class State>
class StateFile;

// What registrations and the manifest call the triggers that the host raises.
inline constexpr std::string_view DEVICE_WATCHER_TRIGGER = "DeviceWatcherTrigger";
inline constexpr std::string_view TIME_TRIGGER = "TimeTrigger";
inline constexpr std::string_view PACKAGE_UPDATED_TRIGGER = "ServicingComplete";

struct TaskRegistration {
    std::string Name;
    std::string EntryPoint;
    /// The trigger's class name, or for a system trigger its type.
    std::string Trigger;
    bool NeedsInternet = false;
    std::vector<Platform::DeviceWatcherEventKind> EventKinds;
    /// When a time trigger fires next; absent once a one-shot has fired.
    std::optional<DateTimeOffset> Due;
    std::optional<std::uint32_t> RepeatMinutes;

    void WriteJson(const JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

    bool operator==(const TaskRegistration&) const = default;
};

/// The running package's task registrations, kept in the home's state. `Triggers` fires them.
class BackgroundTasks final : public Platform::IBackgroundTasks {
public:
    explicit BackgroundTasks(const HostContext& context);
    ~BackgroundTasks() override;

    void RequestAccessAsync() override;
    void RemoveAccess() override;
    std::vector<std::string> RegisteredTaskNames() const override;

    /// Makes no registration while the package has no background access.
    bool Register(const Platform::BackgroundTaskBuilder& builder) override;
    void Unregister(std::string_view name, bool cancelRunningTask) override;
    Platform::DeviceWatcherTrigger
    CreateAudioRenderTrigger(std::vector<Platform::DeviceWatcherEventKind> eventKinds) const override;

    bool HasAccess() const;
    std::vector<TaskRegistration> RegistrationsOn(std::string_view trigger) const;

    /// Notes that a time trigger has fired. False when the registration is no longer as given: somebody was quicker.
    bool MarkFired(const TaskRegistration& registration);

    /// This process has added or removed a registration.
    Event<> Changed;
    /// The name of a task whose running instances are to be cancelled.
    Event<std::string_view> CancelRequested;

private:
    struct State;

    const std::shared_ptr<Platform::IClock> _clock;
    const std::unique_ptr<StateFile<State>> _state;
};

} // namespace Orvex::Host
