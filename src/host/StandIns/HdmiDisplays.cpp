/*
 * Presents the machine's listed HDMI modes as one display and remembers the chosen mode in a state
 * file. The list comes from the description at each call, and the stored choice counts only while
 * the list contains it. Two things announce changed modes: a new choice, and a description whose
 * list differs from the one before.
 */
#include "host/StandIns/HdmiDisplays.h"

#include "base/UnhandledFailure.h"
#include "host/StandIns/StateFile.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

using Platform::HdmiDisplayMode;

HdmiDisplayMode PlatformMode(const HdmiModeDescription& mode) {
    return {mode.Width, mode.Height, mode.RefreshRate, mode.LowLatency};
}

class HdmiDisplay final : public Platform::IHdmiDisplayInformation {
public:
    explicit HdmiDisplay(const HostContext& context) : _machine(context.Machine), _chosen(context.Home, "hdmi-mode") {}

    bool IsPresent() const { return !_machine->Description()->HdmiModes.empty(); }

    std::vector<HdmiDisplayMode> GetSupportedDisplayModes() const override {
        std::vector<HdmiDisplayMode> modes;
        std::ranges::transform(_machine->Description()->HdmiModes, std::back_inserter(modes), PlatformMode);
        return modes;
    }

    // A stored choice that is no longer listed is passed over but not erased, so it holds again
    // once the list regains it. Without a valid choice the first listed mode is the current one,
    // and an empty list gives no mode.
    std::optional<HdmiDisplayMode> GetCurrentDisplayMode() const override {
        const auto modes = GetSupportedDisplayModes();
        const auto chosen = *_chosen.Read();
        if (chosen && std::ranges::count(modes, PlatformMode(*chosen)) > 0) {
            return PlatformMode(*chosen);
        }
        return modes.empty() ? std::nullopt : std::optional(modes.front());
    }

    void SetDefaultDisplayModeAsync() override { _choose(std::nullopt); }

    bool RequestSetCurrentDisplayModeAsync(
        const HdmiDisplayMode& mode, Platform::HdmiDisplayHdrOption hdrOption,
        const std::optional<Platform::HdmiDisplayHdr2086Metadata>& /*hdrMetadata*/) override {
        const auto machine = _machine->Description();
        // The comparison is made in the platform's form, which leaves out Refused; the first entry
        // that matches decides.
        const auto listed = std::ranges::find(machine->HdmiModes, mode, PlatformMode);
        // An entry without LowLatency is turned down for PrismarLowLatency but accepted for
        // another HDR option, unless it is marked Refused.
        const bool isAccepted = listed != machine->HdmiModes.end() && !listed->Refused &&
                                (listed->LowLatency || hdrOption != Platform::HdmiDisplayHdrOption::PrismarLowLatency);
        if (isAccepted) {
            _choose(*listed);
        }
        return isAccepted;
    }

    Event<>& DisplayModesChanged() override { return _displayModesChanged; }

private:
    void _choose(const std::optional<HdmiModeDescription>& mode) {
        // Choosing the mode that is already stored announces nothing.
        if (_chosen.Update([&](auto& chosen) { chosen = mode; })) {
            _displayModesChanged.Raise();
        }
    }

    std::shared_ptr<Machine> _machine;
    // Mutable because the const getters read through it.
    mutable StateFile<std::optional<HdmiModeDescription>> _chosen;
    Event<> _displayModesChanged;
};

class HdmiDisplays final : public Platform::IHdmiDisplays {
public:
    explicit HdmiDisplays(const HostContext& context) : _display(std::make_shared<HdmiDisplay>(context)) {
        // The handler shares ownership of the display instead of capturing this, so it does not
        // depend on the life of this object.
        context.Machine->Changed.Subscribe([display = _display](const auto& before, const auto& after) {
            if (before.HdmiModes != after.HdmiModes) {
                RunGuarded([&] { display->DisplayModesChanged().Raise(); });
            }
        });
    }

    std::shared_ptr<Platform::IHdmiDisplayInformation> GetForCurrentView() override {
        // Presence is checked at each call, so the same display can come and go with the list.
        return _display->IsPresent() ? _display : nullptr;
    }

private:
    std::shared_ptr<HdmiDisplay> _display;
};

} // namespace

std::shared_ptr<Platform::IHdmiDisplays> CreateHdmiDisplays(const HostContext& context) {
    return std::make_shared<HdmiDisplays>(context);
}

} // namespace Orvex::Host
