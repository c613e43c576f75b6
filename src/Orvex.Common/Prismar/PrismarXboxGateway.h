#pragma once

#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Prismar/IHdmiDisplayInfoWrapper.h"
#include "Orvex.Common/Prismar/IPrismarXboxGateway.h"

namespace Orvex::Common::Prismar {

/// Switches a console's HDMI output to a mode with the low-latency Prismar format.
class PrismarXboxGateway final : public IPrismarXboxGateway {
public:
    /// Null on a console model that lacks the format.
    static std::unique_ptr<PrismarXboxGateway> TryOpenGateway(const ISystemInfoHelper& infoHelper,
                                                              std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper);

    explicit PrismarXboxGateway(std::shared_ptr<IHdmiDisplayInfoWrapper> hdmiInfoWrapper)
        : _hdmiInfoWrapper(std::move(hdmiInfoWrapper)) {}

    Event<bool>& IsEnabledChanged() override { return _isEnabledChanged; }
    DisplayEvent& DisplayConfigurationChanged() override { return _displayConfigurationChanged; }
    PrismarFlavor Flavor() const override { return PrismarFlavor::XboxPrismarLowLatency; }
    static bool IsVisible() { return true; }
    bool IsSupported() const override;

    /// The outcome of the last `Enable`; a switch by other means goes unnoticed.
    bool IsEnabled() const override { return _isEnabled; }

    /// Requests every mode that qualifies, in turn, so the display ends in the last that it accepts. Answers whether
    /// it accepted any.
    bool Enable() override;

private:
    Event<bool> _isEnabledChanged;
    DisplayEvent _displayConfigurationChanged;
    std::shared_ptr<IHdmiDisplayInfoWrapper> _hdmiInfoWrapper;
    bool _isEnabled = false;
};

} // namespace Orvex::Common::Prismar
