#include "Orvex.Common/BasicSystemInfoAggregator.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "platform/Package.h"
#include "platform/Platform.h"
#include "platform/SystemInformation.h"

namespace Orvex::Common {
namespace {

constexpr std::string_view PREFIX_LIST[] = {"Pc", "Win", "Xbox"};

Platform::PackageVersion UnpackOsVersion(const std::string& text) {
    const auto packed = ParseInteger<std::uint64_t>(text);
    if (!packed) {
        throw FormatException("The device family version '" + text + "' is not a decimal number");
    }
    const auto part = [&](int shift) { return static_cast<std::uint16_t>(*packed >> shift); };
    return {part(48), part(32), part(16), part(0)};
}

} // namespace

BasicSystemInfoAggregator::BasicSystemInfoAggregator()
    : _osVersion(UnpackOsVersion(Platform::Current().System->DeviceFamilyVersion())),
      _currentRegion(Platform::Current().System->HomeRegion()),
      _packageFamilyName(Platform::Current().Package->FamilyName()),
      _isXbox(ContainsIgnoreCase(Platform::Current().System->DeviceFamily(), "XBOX")),
      _isZorpApiContractPresent(
          Platform::Current().System->IsApiContractPresent("Windows.Foundation.UniversalApiContract", 13, 0)) {}

bool BasicSystemInfoAggregator::IsArm64() const {
#if defined(__aarch64__) || defined(_M_ARM64)
    return true;
#else
    return false;
#endif
}

std::span<const std::string_view> BasicSystemInfoAggregator::PrefixList() const {
    return PREFIX_LIST;
}

} // namespace Orvex::Common
