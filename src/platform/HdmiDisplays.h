#pragma once

#include "base/Event.h"
#include "base/Interface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Orvex::Platform {

struct HdmiDisplayMode {
    std::uint32_t ResolutionWidthInRawPixels = 0;
    std::uint32_t ResolutionHeightInRawPixels = 0;
    double RefreshRate = 0;
    bool IsPrismarLowLatencySupported = false;

    bool operator==(const HdmiDisplayMode&) const = default;
};

enum class HdmiDisplayHdrOption { None, EotfSdr, Eotf2084, PrismarLowLatency };

/// The mastering display's colour volume and the content's light levels.
struct HdmiDisplayHdr2086Metadata {
    /// Red, green, blue and the white point, each as x and y.
    std::array<std::uint16_t, 8> Primaries{};
    std::uint16_t MaxMasteringLuminance = 0;
    std::uint16_t MinMasteringLuminance = 0;
    std::uint16_t MaxContentLightLevel = 0;
    std::uint16_t MaxFrameAverageLightLevel = 0;
};

/// A console's HDMI output.
class IHdmiDisplayInformation : public Interface {
public:
    virtual std::vector<HdmiDisplayMode> GetSupportedDisplayModes() const = 0;
    virtual std::optional<HdmiDisplayMode> GetCurrentDisplayMode() const = 0;
    virtual void SetDefaultDisplayModeAsync() = 0;

    /// Whether the display took the mode.
    virtual bool RequestSetCurrentDisplayModeAsync(const HdmiDisplayMode& mode, HdmiDisplayHdrOption hdrOption,
                                                   const std::optional<HdmiDisplayHdr2086Metadata>& hdrMetadata) = 0;

    virtual Event<>& DisplayModesChanged() = 0;
};

class IHdmiDisplays : public Interface {
public:
    /// Null on a machine without such an output.
    virtual std::shared_ptr<IHdmiDisplayInformation> GetForCurrentView() = 0;
};

} // namespace Orvex::Platform
