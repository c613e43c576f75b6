#pragma once

#include "Orvex.Common/IBasicSystemInfoAggregator.h"

namespace Orvex::Common {

class BasicSystemInfoAggregator : public IBasicSystemInfoAggregator {
public:
    /// Raises `FormatException` when the platform's OS version is not a decimal number.
    BasicSystemInfoAggregator();

    Platform::PackageVersion OsVersion() const override { return _osVersion; }
    bool IsXbox() const override { return _isXbox; }
    bool IsArm64() const override;
    bool IsZorpApiContractPresent() const override { return _isZorpApiContractPresent; }
    bool IsInternalBuild() const override { return false; }
    std::string BuildBackend() const override { return "PROD"; }
    Platform::GeographicRegion CurrentRegion() const override { return _currentRegion; }
    bool IsOfflineRegion() const override { return _currentRegion.CodeThreeLetter == "CHN"; }
    std::span<const std::string_view> PrefixList() const override;
    std::string PackageFamilyName() const override { return _packageFamilyName; }

private:
    Platform::PackageVersion _osVersion;
    Platform::GeographicRegion _currentRegion;
    std::string _packageFamilyName;
    bool _isXbox;
    bool _isZorpApiContractPresent;
};

} // namespace Orvex::Common
