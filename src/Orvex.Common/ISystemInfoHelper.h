#pragma once

#include "base/DateTimeOffset.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"
#include "platform/Globalization.h"
#include "platform/PackageVersion.h"
#include "platform/ValueSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Platform {
struct AccessibilitySettings;
}

namespace Orvex::Common::OemPeripheralDevices {
class IOemDeviceInfoHelper;
}

namespace Orvex::Common {

BOOST_DEFINE_ENUM_CLASS(DeviceType, Xbox, x64, ARM64)
BOOST_DEFINE_ENUM_CLASS(GamingDeviceId, None, XboxOne, XboxOneS, XboxOneX, XboxOneXDevkit, XboxSeries)

/// Describes the machine, the running package and the driver. Any thread may ask.
class ISystemInfoHelper : public Interface {
public:
    // The package
    virtual Platform::PackageVersion AppVersion() const = 0;
    virtual std::string FormattedAppVersion() const = 0;
    virtual bool IsAurisynOem() const = 0;
    virtual bool IsArm64() const = 0;
    virtual bool IsInternalBuild() const = 0;
    virtual std::string BuildBackend() const = 0;
    virtual std::optional<DateTimeOffset> PackageBuildDate() const = 0;

    /// The file version of each processing module that is installed, by its name. Empty on a console.
    virtual Platform::ValueSet GetOmbraModulesVersion() const = 0;

    // The OS
    virtual Platform::PackageVersion OsVersion() const = 0;
    virtual std::string FormattedOsVersion() const = 0;
    virtual bool IsZorpSupported() const = 0;
    virtual bool IsChannelUpmixerAvailable() const = 0;
    virtual bool IsNewTumiNameSupported() const = 0;
    virtual bool MachineRequiresStoreIssueFixUpdate() const = 0;
    virtual DateTimeOffset LastRebootTime() const = 0;

    // The device
    virtual bool IsXbox() const = 0;
    virtual Common::DeviceType DeviceType() const = 0;
    virtual std::string DeviceManufacturer() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::optional<std::string> SystemSku() const = 0;
    virtual GamingDeviceId GamingDevice() const = 0;
    virtual bool IsTarvoDevice() const = 0;

    /// Whether the manufacturer's name contains this text, in any letter case.
    virtual bool IsManufacturedBy(std::string_view manufacturer) const = 0;

    virtual bool PlatformSupportsPhrtf() const = 0;
    virtual bool IsPhrtfOem(OemPeripheralDevices::IOemDeviceInfoHelper& oemDeviceInfoHelper) const = 0;

    // The driver and the HDR-video companion, whose gateways are looked up at each call
    virtual std::optional<std::string> FormattedQexVersion() const = 0;
    virtual bool IsRetail() const = 0;
    virtual std::string FormattedSku() const = 0;
    virtual std::string PrismarVersion() const = 0;

    /// The family of the driver's edition. The first answer stays, also when the gateway is replaced.
    virtual std::string PlatformName() const = 0;
    virtual bool IsGaming() const = 0;

    // The user's region, languages and theme
    virtual Platform::GeographicRegion CurrentRegion() const = 0;
    virtual bool IsOfflineRegion() const = 0;
    virtual bool IsUsaRegion() const = 0;
    virtual Platform::Language DisplayLanguage() const = 0;
    virtual Platform::Language PreferredLanguage() const = 0;
    virtual void SetPreferredLanguage(const Platform::Language& language) = 0;
    virtual std::string GetLocalizationConfigurationLanguageTag(std::string_view stringTag) const = 0;
    std::string GetLocalizationConfigurationLanguageTag() const {
        return GetLocalizationConfigurationLanguageTag("languageTag");
    }
    virtual bool IsDarkMode() const = 0;
    virtual bool IsGamingThemeActive(const Platform::AccessibilitySettings& accessibility) const = 0;

    // The network
    virtual bool IsInternetConnected() const = 0;

    /// Raised with the new state, on the platform's event thread.
    virtual Event<bool>& InternetAccessChanged() = 0;

    /// Writes the system-information report as one log entry.
    virtual void LogSystemInformation() const = 0;

    /// The address of a feedback form, with the device's and the driver's facts as its query. `snapshot` is the address
    /// of an uploaded log, or empty. Raises `ArgumentException` unless `uriAction` is an absolute URI.
    virtual std::string GetFeedbackLink(std::string_view uriAction, std::string_view snapshot) const = 0;
};

} // namespace Orvex::Common
