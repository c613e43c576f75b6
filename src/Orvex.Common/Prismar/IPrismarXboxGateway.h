#pragma once

#include "Orvex.Common/Prismar/IPrismarGateway.h"
#include "platform/HdmiDisplays.h"

#include <optional>

namespace Orvex::Common::Prismar {

/// A console's HDMI output.
class IPrismarXboxGateway : public virtual IPrismarGateway {
public:
    /// Carries the mode that the display is in afterwards.
    using DisplayEvent = Event<std::optional<Platform::HdmiDisplayMode>>;

    virtual DisplayEvent& DisplayConfigurationChanged() = 0;
};

} // namespace Orvex::Common::Prismar
