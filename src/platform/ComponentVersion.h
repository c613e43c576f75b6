#pragma once

#include "platform/PackageVersion.h"

#include <cstdint>

namespace Orvex::Platform {

/// A version as the closed components give it. Only the low 16 bits of each number count.
struct ComponentVersion {
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Build = 0;
    std::int32_t Revision = 0;

    constexpr PackageVersion ToPackageVersion() const {
        return {static_cast<std::uint16_t>(Major), static_cast<std::uint16_t>(Minor), static_cast<std::uint16_t>(Build),
                static_cast<std::uint16_t>(Revision)};
    }
};

} // namespace Orvex::Platform
