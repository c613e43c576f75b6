#pragma once

#include "base/Bytes.h"
#include "base/Interface.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Platform {

struct DisplayMonitor {
    std::string DisplayAdapterDeviceId;
    Bytes Edid;
};

class IDisplayMonitors : public Interface {
public:
    /// Selects the interfaces of the connected displays.
    virtual std::string GetDeviceSelector() const = 0;

    /// Absent when the display cannot be opened.
    virtual std::optional<DisplayMonitor> FromInterfaceIdAsync(std::string_view interfaceId) const = 0;
};

} // namespace Orvex::Platform
