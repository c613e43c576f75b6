/*
 * Declares one object that answers questions about the app, its package, the device, the system,
 * the region and the language. Many answers are passed straight on from the aggregator, device
 * facts come from fields filled in the constructor, and the rest is worked out when asked. Only
 * the fields below the mutex are assigned after construction, so the others are read without a
 * lock. The static members serve callers that have no instance.
 */
#pragma once

#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/ISystemInfoHelper.h"

#include <array>
#include <memory>
#include <mutex>

namespace Orvex::Common {

/// Its members are defined by job: the machine in SystemInfoHelper.cpp, and beside it SystemInfoHelper.Package.cpp,
/// .Driver.cpp, .Language.cpp, .Report.cpp and .FeedbackLink.cpp.
class SystemInfoHelper : public ISystemInfoHelper {
public:
    /// Fails when the platform lists no language or gives no hardware token.
    explicit SystemInfoHelper(std::shared_ptr<IBasicSystemInfoAggregator> systemInfoAggregator);

    static Platform::PackageVersion CurrentPackageVersion();
    static std::string CurrentPackageVersionFormatted() { return GetVersionFormatted(CurrentPackageVersion()); }
    static std::string GetVersionFormatted(Platform::PackageVersion version) { return version.ToString(); }

    /// The difference of the first parts that differ, or zero.
    static int CompareVersions(Platform::PackageVersion lhs, Platform::PackageVersion rhs);

    // Returns the answer itself and not something to wait on, despite its name. An error during
    // the query also gives false.
    static bool IsAppInstalledAsync(std::string_view packageFamilyName);

    /// This edition's version, once a report in the main product has asked for it.
    static std::optional<std::string> SecondaryAppServiceVersionFormatted();

    Platform::PackageVersion AppVersion() const override { return CurrentPackageVersion(); }
    std::string FormattedAppVersion() const override { return CurrentPackageVersionFormatted(); }
    bool IsAurisynOem() const override { return _isAurisynOem; }
    bool IsArm64() const override { return _systemInfoAggregator->IsArm64(); }
    bool IsInternalBuild() const override { return _systemInfoAggregator->IsInternalBuild(); }
    std::string BuildBackend() const override { return _systemInfoAggregator->BuildBackend(); }
    std::optional<DateTimeOffset> PackageBuildDate() const override;
    Platform::ValueSet GetOmbraModulesVersion() const override;

    Platform::PackageVersion OsVersion() const override { return _systemInfoAggregator->OsVersion(); }
    std::string FormattedOsVersion() const override { return GetVersionFormatted(OsVersion()); }
    bool IsZorpSupported() const override { return _systemInfoAggregator->IsZorpApiContractPresent(); }
    // Available everywhere except on an Xbox without ZORP.
    bool IsChannelUpmixerAvailable() const override { return !IsXbox() || IsZorpSupported(); }
    bool IsNewTumiNameSupported() const override;
    bool MachineRequiresStoreIssueFixUpdate() const override { return false; }
    DateTimeOffset LastRebootTime() const override;

    bool IsXbox() const override { return _systemInfoAggregator->IsXbox(); }
    // The return type needs its namespace because the method of the same name hides the type
    // inside this class.
    Common::DeviceType DeviceType() const override;
    std::string DeviceManufacturer() const override { return _deviceManufacturer; }
    std::string DeviceModel() const override { return _deviceModel; }
    std::string DeviceName() const override { return _deviceName; }
    std::string DeviceId() const override { return _deviceId; }
    std::optional<std::string> SystemSku() const override { return _systemSku; }
    GamingDeviceId GamingDevice() const override;
    bool IsTarvoDevice() const override;
    bool IsManufacturedBy(std::string_view manufacturer) const override;
    bool PlatformSupportsPhrtf() const override { return !IsArm64(); }
    bool IsPhrtfOem(OemPeripheralDevices::IOemDeviceInfoHelper& oemDeviceInfoHelper) const override;

    std::optional<std::string> FormattedQexVersion() const override;
    bool IsRetail() const override;
    std::string FormattedSku() const override;
    std::string PrismarVersion() const override;
    std::string PlatformName() const override;
    // Rests wholly on the platform name, so the gaming theme in IsGamingThemeActive does too.
    bool IsGaming() const override { return PlatformName() == "qex_game"; }

    Platform::GeographicRegion CurrentRegion() const override { return _systemInfoAggregator->CurrentRegion(); }
    bool IsOfflineRegion() const override { return _systemInfoAggregator->IsOfflineRegion(); }
    bool IsUsaRegion() const override { return CurrentRegion().CodeThreeLetter == "USA"; }
    Platform::Language DisplayLanguage() const override;
    Platform::Language PreferredLanguage() const override;
    void SetPreferredLanguage(const Platform::Language& language) override;
    using ISystemInfoHelper::GetLocalizationConfigurationLanguageTag;
    // This declaration alone would hide the base's overload without arguments, which the language
    // methods call; the using declaration above keeps it visible.
    std::string GetLocalizationConfigurationLanguageTag(std::string_view stringTag) const override;
    bool IsDarkMode() const override;
    bool IsGamingThemeActive(const Platform::AccessibilitySettings& accessibility) const override;

    bool IsInternetConnected() const override;
    Event<bool>& InternetAccessChanged() override;

    void LogSystemInformation() const override;
    std::string GetFeedbackLink(std::string_view uriAction, std::string_view snapshot) const override;

private:
    // Defined in SystemInfoHelper.cpp. A declaration is enough here because the class holds it
    // only through a shared pointer.
    class NetworkWatch;

    // The order here is the order in which the report lists the secondary service's modules.
    static const std::array<std::string_view, 4> _ombraModuleNames;

    static std::string _describeSecondaryAppService();

    // Must stay ahead of _isAurisynOem: fields are initialised in the order of their declaration,
    // and that one is computed by calling the aggregator through this pointer.
    std::shared_ptr<IBasicSystemInfoAggregator> _systemInfoAggregator;
    bool _isAurisynOem;
    std::string _deviceId;
    // "Unknown" remains in this field and the next two when the constructor could not read the
    // value, so callers get text in either case.
    std::string _deviceManufacturer = "Unknown";
    std::string _deviceModel = "Unknown";
    std::string _deviceName = "Unknown";
    std::optional<std::string> _systemSku;
    // The helper holds the owning pointer and the platform's event a weak one. The event returned
    // by InternetAccessChanged lives inside this object, so a reference to it must not outlive the
    // watch.
    std::shared_ptr<NetworkWatch> _networkWatch;

    // Guards the fields below.
    mutable std::mutex _mutex;
    Platform::Language _preferredLanguage;
    // Empty until DisplayLanguage is first called or a preference is set. It is mutable because
    // the const getter fills it.
    mutable std::optional<Platform::Language> _displayLanguage;
    // A view owns no characters, so whatever is assigned here must outlive the helper.
    mutable std::string_view _platformName;
};

} // namespace Orvex::Common
