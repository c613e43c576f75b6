#include "host/StandIns/SpatialAudio.h"

#include "base/BindWeak.h"
#include "base/Text.h"
#include "base/UnhandledFailure.h"
#include "host/Machine/SpatialFormats.h"
#include "host/StandIns/StateFile.h"

#include <algorithm>
#include <map>

namespace Orvex::Host {
namespace {

using Platform::SetDefaultSpatialAudioFormatStatus;

constexpr std::string_view FORMATS_FILE = "spatial-formats";
constexpr std::string_view CHANGES_FILE = "configuration-changes";
constexpr std::size_t CHANGES_KEPT = 20;

struct ChosenFormat {
    std::string Subtype;
    /// What the description said at the time.
    std::string InPlaceOf;

    static constexpr auto FIELDS = std::tuple{
        Field{"subtype", &ChosenFormat::Subtype},
        Field{"inPlaceOf", &ChosenFormat::InPlaceOf},
    };

    bool operator==(const ChosenFormat&) const = default;
};

/// By endpoint id.
using ChosenFormats = std::map<std::string, ChosenFormat, std::less<>>;
using ConfigurationChanges = std::vector<std::string>;

const std::string& FormatOf(const EndpointDescription& endpoint, const ChosenFormats& formats) {
    const auto chosen = formats.find(endpoint.Id);
    return chosen != formats.end() && chosen->second.InPlaceOf == endpoint.Format ? chosen->second.Subtype
                                                                                  : endpoint.Format;
}

/// Null when the endpoint does not take the format. Every endpoint that does not refuse it can be turned off.
const SpatialFormat* AcceptedFormat(const EndpointDescription& endpoint, std::string_view subtype) {
    const auto* const format = FindFormatBySubtype(subtype);
    const bool isAccepted = format && std::ranges::count(endpoint.Refuses, format->Subtype) == 0 &&
                            (endpoint.Spatial || format->Subtype == Platform::SpatialAudioFormatSubtype::Off);
    return isAccepted ? format : nullptr;
}

class SpatialAudio final : public Platform::ISpatialAudio, public std::enable_shared_from_this<SpatialAudio> {
public:
    explicit SpatialAudio(const HostContext& context)
        : _machine(context.Machine), _formats(context.Home, FORMATS_FILE), _changes(context.Home, CHANGES_FILE) {}

    std::shared_ptr<Platform::ISpatialAudioDevice> GetForDeviceId(std::string_view deviceId) override {
        return std::make_shared<Device>(shared_from_this(), deviceId);
    }

    void ReportConfigurationChangedAsync(std::string_view subtype) override {
        _changes.Update([&](ConfigurationChanges& changes) {
            changes.emplace_back(subtype);
            changes.erase(changes.begin(), changes.end() - std::min(changes.size(), CHANGES_KEPT));
        });
    }

    /// An edit of an endpoint's format is the user's choice, and ends the one that was set before.
    void OnMachineChanged(const MachineDescription& before, const MachineDescription& after) {
        for (const auto& endpoint : after.Endpoints) {
            if (const auto* const earlier = before.FindEndpoint(endpoint.Id);
                earlier && earlier->Format != endpoint.Format) {
                RunGuarded([&] { _forgetOutdatedChoice(endpoint); });
            }
        }
    }

private:
    class Device final : public Platform::ISpatialAudioDevice {
    public:
        Device(std::shared_ptr<SpatialAudio> owner, std::string_view id) : _owner(std::move(owner)), _id(id) {}

        bool IsSpatialAudioSupported() const override {
            const auto endpoint = _owner->_find(_id);
            return endpoint && endpoint->Spatial;
        }

        std::optional<std::string> ActiveSpatialAudioFormat() const override {
            const auto endpoint = _owner->_find(_id);
            return endpoint ? std::optional(FormatOf(*endpoint, *_owner->_formats.Read())) : std::nullopt;
        }

        std::optional<std::string> DefaultSpatialAudioFormat() const override { return ActiveSpatialAudioFormat(); }

        bool IsSpatialAudioFormatSupported(std::string_view subtype) const override {
            const auto endpoint = _owner->_find(_id);
            return endpoint && AcceptedFormat(*endpoint, subtype);
        }

        std::optional<SetDefaultSpatialAudioFormatStatus>
        SetDefaultSpatialAudioFormatAsync(std::string_view subtype) override {
            const auto endpoint = _owner->_find(_id);
            const auto* const format = endpoint ? AcceptedFormat(*endpoint, subtype) : nullptr;
            if (!format) {
                return SetDefaultSpatialAudioFormatStatus::NotSupportedOnAudioEndpoint;
            }
            _owner->_choose(*endpoint, *format);
            return SetDefaultSpatialAudioFormatStatus::Succeeded;
        }

        Event<>& ConfigurationChanged() override { return _owner->_configurationChanged(_id); }

    private:
        std::shared_ptr<SpatialAudio> _owner;
        std::string _id;
    };

    /// Null when the machine has no such output.
    std::shared_ptr<const EndpointDescription> _find(std::string_view id) const {
        const auto machine = _machine->Description();
        const auto* endpoint = machine->FindEndpoint(id);
        if (!endpoint && id == _opticalOutput.Id && machine->System.IsConsole()) {
            endpoint = &_opticalOutput;
        }
        return {machine, endpoint};
    }

    void _choose(const EndpointDescription& endpoint, const SpatialFormat& format) {
        const bool hasChanged = _formats.Update([&](ChosenFormats& formats) {
            if (FormatOf(endpoint, formats) != format.Subtype) {
                formats[endpoint.Id] = {std::string(format.Subtype), endpoint.Format};
            }
        });
        if (hasChanged) {
            RunGuarded([&] { _configurationChanged(endpoint.Id).Raise(); });
        }
    }

    void _forgetOutdatedChoice(const EndpointDescription& endpoint) {
        _formats.Update([&](ChosenFormats& formats) {
            std::erase_if(formats, [&](const auto& entry) {
                return entry.first == endpoint.Id && entry.second.InPlaceOf != endpoint.Format;
            });
        });
        _configurationChanged(endpoint.Id).Raise();
    }

    Event<>& _configurationChanged(const std::string& id) {
        const std::lock_guard lock(_eventsMutex);
        return _events[id];
    }

    std::shared_ptr<Machine> _machine;
    const EndpointDescription _opticalOutput{.Id = std::string(Platform::OPTICAL_OUTPUT_DEVICE_ID)};
    StateFile<ChosenFormats> _formats;
    StateFile<ConfigurationChanges> _changes;

    std::mutex _eventsMutex;
    std::map<std::string, Event<>> _events;
};

} // namespace

std::shared_ptr<Platform::ISpatialAudio> CreateSpatialAudio(const HostContext& context) {
    auto spatialAudio = std::make_shared<SpatialAudio>(context);
    context.Machine->Changed.Subscribe(BindWeak(std::weak_ptr(spatialAudio), &SpatialAudio::OnMachineChanged));
    return spatialAudio;
}

std::string ReadSpatialFormat(const Home& home, const EndpointDescription& endpoint) {
    return FormatOf(endpoint, *StateFile<ChosenFormats>(home, FORMATS_FILE).Read());
}

std::vector<std::string> ReadConfigurationChanges(const Home& home) {
    return *StateFile<ConfigurationChanges>(home, CHANGES_FILE).Read();
}

} // namespace Orvex::Host
