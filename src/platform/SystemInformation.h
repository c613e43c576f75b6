#pragma once

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/Interface.h"
#include "platform/Globalization.h"
#include "platform/PackageVersion.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(ApplicationTheme, Light, Dark)
BOOST_DEFINE_ENUM_CLASS(LaunchQuerySupportStatus, Available, AppNotInstalled, AppUnavailable, NotSupported, Unknown)

struct AccessibilitySettings {
    bool HighContrast = false;
};

class ISystemInformation : public Interface {
public:
    /// Such as "Windows.Desktop".
    virtual std::string DeviceFamily() const = 0;

    /// The OS version as a 64-bit number in decimal, 16 bits a part.
    virtual std::string DeviceFamilyVersion() const = 0;

    virtual bool IsApiContractPresent(std::string_view contractName, int major, int minor) const = 0;

    // What the firmware says of the device. Each may fail.
    virtual std::string SystemManufacturer() const = 0;
    virtual std::string SystemProductName() const = 0;
    virtual std::string FriendlyName() const = 0;
    virtual std::string SystemSku() const = 0;

    /// The console's model, 1 to 4, or -1 when none is known.
    virtual std::int32_t ConsoleModel() const = 0;

    /// Identifies the hardware to the running package alone.
    virtual Bytes PackageSpecificToken() const = 0;

    virtual GeographicRegion HomeRegion() const = 0;

    /// Language tags, the most preferred first.
    virtual std::vector<std::string> ApplicationLanguages() const = 0;

    virtual ApplicationTheme RequestedTheme() const = 0;

    /// Whether the package would handle the link.
    virtual LaunchQuerySupportStatus QueryUriSupportAsync(std::string_view uri,
                                                          std::string_view packageFamilyName) const = 0;

    /// The version that a library file states. Raises `FileNotFoundException` when there is no such file.
    virtual PackageVersion FileVersion(const std::filesystem::path& path) const = 0;
};

} // namespace Orvex::Platform
