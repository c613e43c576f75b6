#pragma once

#include "platform/HdmiDisplays.h"

namespace Orvex::Common::Prismar {

/// The HDMI output, whether the machine has one or not: without, there are no modes and every request is refused.
class IHdmiDisplayInfoWrapper : public Interface {
public:
    virtual std::vector<Platform::HdmiDisplayMode> GetSupportedDisplayModes() = 0;
    virtual std::optional<Platform::HdmiDisplayMode> GetCurrentDisplayMode() = 0;
    virtual void SetDefaultDisplayModeAsync() = 0;
    virtual bool
    RequestSetCurrentDisplayModeAsync(const Platform::HdmiDisplayMode& mode, Platform::HdmiDisplayHdrOption hdrOption,
                                      const std::optional<Platform::HdmiDisplayHdr2086Metadata>& hdrMetadata) = 0;
    virtual std::shared_ptr<Platform::IHdmiDisplayInformation> GetForCurrentView() = 0;
    virtual Event<>& DisplayModesChanged() = 0;

    bool RequestSetCurrentDisplayModeAsync(const Platform::HdmiDisplayMode& mode,
                                           Platform::HdmiDisplayHdrOption hdrOption = {}) {
        return RequestSetCurrentDisplayModeAsync(mode, hdrOption, std::nullopt);
    }
};

} // namespace Orvex::Common::Prismar
