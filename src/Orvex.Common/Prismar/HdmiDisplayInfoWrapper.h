/*
 * Wraps the platform's HDMI display and passes its mode changes on through an event of its own.
 * The subscription to the platform is made once, by the first lookup that finds a display.
 */
#pragma once

#include "Orvex.Common/Prismar/IHdmiDisplayInfoWrapper.h"

#include <atomic>

namespace Orvex::Common::Prismar {

class HdmiDisplayInfoWrapper final : public IHdmiDisplayInfoWrapper {
public:
    using IHdmiDisplayInfoWrapper::RequestSetCurrentDisplayModeAsync;

    std::vector<Platform::HdmiDisplayMode> GetSupportedDisplayModes() override;
    std::optional<Platform::HdmiDisplayMode> GetCurrentDisplayMode() override;
    void SetDefaultDisplayModeAsync() override;
    bool
    RequestSetCurrentDisplayModeAsync(const Platform::HdmiDisplayMode& mode, Platform::HdmiDisplayHdrOption hdrOption,
                                      const std::optional<Platform::HdmiDisplayHdr2086Metadata>& hdrMetadata) override;
    std::shared_ptr<Platform::IHdmiDisplayInformation> GetForCurrentView() override;
    // Asking for the event does not look the display up. Nothing is raised until another method
    // has found one, though handlers can be added before that.
    Event<>& DisplayModesChanged() override { return *_displayModesChanged; }

private:
    // True until the platform's event has been subscribed to.
    std::atomic<bool> _shouldAddEventHandler = true;
    // Shared with the platform's handler, which is never unsubscribed.
    std::shared_ptr<Event<>> _displayModesChanged = std::make_shared<Event<>>();
};

} // namespace Orvex::Common::Prismar
