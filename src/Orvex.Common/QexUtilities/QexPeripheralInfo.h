#pragma once

#include <cstdint>
#include <string>

namespace Orvex::Common::QexUtilities {

struct QexPeripheralInfo {
    /// The position in the component's list.
    std::int32_t Index = 0;
    std::string Brand;
    std::string Model;

    std::string ToString() const { return Brand + ' ' + Model; }

    bool operator==(const QexPeripheralInfo&) const = default;
};

} // namespace Orvex::Common::QexUtilities
