#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

namespace Orvex::Common::Prismar {

BOOST_DEFINE_ENUM_CLASS(PrismarFlavor, None, XboxPrismarLowLatency, PcPrismarHdr, PcPrismarAccess, PcPrismarNoApp)

/// What every way to the HDR-video features offers. A gateway's operations are issued one at a time.
class IPrismarGateway : public virtual Interface {
public:
    virtual Event<bool>& IsEnabledChanged() = 0;
    virtual PrismarFlavor Flavor() const = 0;
    virtual bool IsSupported() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool Enable() = 0;
};

} // namespace Orvex::Common::Prismar
