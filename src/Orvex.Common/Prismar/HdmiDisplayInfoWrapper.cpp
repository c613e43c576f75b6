/*
 * Forwards each request to the HDMI display of the current view, which is looked up anew on each
 * call. Without a display the answers are an empty list, no mode or false, and setting the default
 * mode does nothing.
 */
#include "Orvex.Common/Prismar/HdmiDisplayInfoWrapper.h"

#include "platform/Platform.h"

namespace Orvex::Common::Prismar {

using Platform::HdmiDisplayMode;

std::vector<HdmiDisplayMode> HdmiDisplayInfoWrapper::GetSupportedDisplayModes() {
    const auto display = GetForCurrentView();
    return display ? display->GetSupportedDisplayModes() : std::vector<HdmiDisplayMode>();
}

std::optional<HdmiDisplayMode> HdmiDisplayInfoWrapper::GetCurrentDisplayMode() {
    const auto display = GetForCurrentView();
    return display ? display->GetCurrentDisplayMode() : std::nullopt;
}

void HdmiDisplayInfoWrapper::SetDefaultDisplayModeAsync() {
    if (const auto display = GetForCurrentView()) {
        display->SetDefaultDisplayModeAsync();
    }
}

bool HdmiDisplayInfoWrapper::RequestSetCurrentDisplayModeAsync(
    const HdmiDisplayMode& mode, Platform::HdmiDisplayHdrOption hdrOption,
    const std::optional<Platform::HdmiDisplayHdr2086Metadata>& hdrMetadata) {
    const auto display = GetForCurrentView();
    return display && display->RequestSetCurrentDisplayModeAsync(mode, hdrOption, hdrMetadata);
}

std::shared_ptr<Platform::IHdmiDisplayInformation> HdmiDisplayInfoWrapper::GetForCurrentView() {
    auto display = Platform::Current().Hdmi->GetForCurrentView();
    // The order matters: a null display leaves the flag set, so a later call can still subscribe.
    // The atomic exchange lets just one caller subscribe, even when two threads find the display
    // together, so one change is not raised twice.
    if (display && _shouldAddEventHandler.exchange(false)) {
        display->DisplayModesChanged().Subscribe([changed = _displayModesChanged] { changed->Raise(); });
    }
    return display;
}

} // namespace Orvex::Common::Prismar
