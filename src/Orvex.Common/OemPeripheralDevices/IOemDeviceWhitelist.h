#pragma once

#include "Orvex.Common/OemPeripheralDevices/OemDeviceModel.h"
#include "base/Interface.h"

namespace Orvex::Common::OemPeripheralDevices {

/// The partner products. Some share a product id; of those, the first in its list is the one that counts.
class IOemDeviceWhitelist : public Interface {
public:
    virtual const OemDeviceModels& Headsets() const = 0;
    virtual const OemDeviceModels& Controllers() const = 0;
};

} // namespace Orvex::Common::OemPeripheralDevices
