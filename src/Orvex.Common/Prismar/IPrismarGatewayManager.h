#pragma once

#include "Orvex.Common/Prismar/IPrismarPcGateway.h"
#include "Orvex.Common/Prismar/IPrismarXboxGateway.h"
#include "base/FunctionRef.h"

namespace Orvex::Common::Prismar {

/// The one entry to the HDR-video features, on a PC and on a console.
class IPrismarGatewayManager : public IPrismarPcGateway, public IPrismarXboxGateway {
public:
    /// Opens the gateway that suits the machine, unless one is held already.
    virtual IPrismarGatewayManager& Init() = 0;

    /// Whether the gateway that is held is a T.
    template <class T>
    bool IsType() const {
        return _holds([](const IPrismarGateway& gateway) { return dynamic_cast<const T*>(&gateway) != nullptr; });
    }

private:
    virtual bool _holds(FunctionRef<bool(const IPrismarGateway&)> matches) const = 0;
};

} // namespace Orvex::Common::Prismar
