#pragma once

#include "base/Interface.h"
#include "platform/Globalization.h"
#include "platform/PackageVersion.h"

#include <span>
#include <string>
#include <string_view>

namespace Orvex::Common {

/// The facts about the machine and the build that need no other service. None of them ever changes.
class IBasicSystemInfoAggregator : public Interface {
public:
    virtual Platform::PackageVersion OsVersion() const = 0;
    virtual bool IsXbox() const = 0;
    virtual bool IsArm64() const = 0;
    virtual bool IsZorpApiContractPresent() const = 0;
    virtual bool IsInternalBuild() const = 0;
    virtual std::string BuildBackend() const = 0;
    virtual Platform::GeographicRegion CurrentRegion() const = 0;
    virtual bool IsOfflineRegion() const = 0;
    virtual std::span<const std::string_view> PrefixList() const = 0;
    virtual std::string PackageFamilyName() const = 0;
};

} // namespace Orvex::Common
