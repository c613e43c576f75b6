#include "Orvex.Common/Prismar/PrismarXboxGateway.h"

#include "Orvex.Common/Logger/Log.h"

#include <algorithm>

namespace Orvex::Common::Prismar {
namespace {

constexpr std::array CAPABLE_MODELS{GamingDeviceId::XboxOneS, GamingDeviceId::XboxOneX, GamingDeviceId::XboxOneXDevkit,
                                    GamingDeviceId::XboxSeries};
constexpr double MINIMUM_REFRESH_RATE = 60;
// So that 59.94 Hz counts as 60.
constexpr double REFRESH_RATE_TOLERANCE = 0.5;
constexpr std::uint32_t MINIMUM_WIDTH = 3840;

bool Qualifies(const Platform::HdmiDisplayMode& mode) {
    return mode.RefreshRate + REFRESH_RATE_TOLERANCE >= MINIMUM_REFRESH_RATE &&
           mode.ResolutionWidthInRawPixels >= MINIMUM_WIDTH && mode.IsPrismarLowLatencySupported;
}

} // namespace

std::unique_ptr<PrismarXboxGateway>
PrismarXboxGateway::TryOpenGateway(const ISystemInfoHelper& infoHelper,
                                   std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper) {
    const auto model = infoHelper.GamingDevice();
    Log::Debug("Trying to open Xbox Prismar Gateway on {}", model);
    return std::ranges::count(CAPABLE_MODELS, model) > 0
               ? std::make_unique<PrismarXboxGateway>(std::move(hdmiInfoWrapper))
               : nullptr;
}

bool PrismarXboxGateway::IsSupported() const {
    return std::ranges::any_of(_hdmiInfoWrapper->GetSupportedDisplayModes(), Qualifies);
}

bool PrismarXboxGateway::Enable() {
    bool isSwitched = false;
    for (const auto& mode : _hdmiInfoWrapper->GetSupportedDisplayModes()) {
        Log::Debug("Checking whether display can be switched to PXLL mode:"
                   "\n\tRefresh rate: {}, should be close to {}"
                   "\n\tResolution width {}, should be {} at minimum"
                   "\n\tDoes{} support Prismar Low Latency",
                   mode.RefreshRate, MINIMUM_REFRESH_RATE, mode.ResolutionWidthInRawPixels, MINIMUM_WIDTH,
                   mode.IsPrismarLowLatencySupported ? "" : " not");
        if (!Qualifies(mode)) {
            Log::Debug("Display mode incompatible");
            continue;
        }
        const bool isAccepted = _hdmiInfoWrapper->RequestSetCurrentDisplayModeAsync(
            mode, Platform::HdmiDisplayHdrOption::PrismarLowLatency);
        Log::Debug("Switching to PXLL mode {}", isAccepted ? "succeeded" : "failed");
        isSwitched = isSwitched || isAccepted;
    }
    if (std::exchange(_isEnabled, isSwitched) != isSwitched) {
        _isEnabledChanged.Raise(isSwitched);
    }
    _displayConfigurationChanged.Raise(_hdmiInfoWrapper->GetCurrentDisplayMode());
    return isSwitched;
}

} // namespace Orvex::Common::Prismar
