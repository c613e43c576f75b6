/*
 * Collects facts about the machine and watches its internet connection. The constructor reads the
 * device's identity once and subscribes a shared NetworkWatch to the platform's network event;
 * later calls answer from those fields, from the aggregator or by asking the platform afresh. When
 * the network status changes, the watch compares the new state with the last one it announced and
 * raises InternetAccessChanged only if they differ.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "base/BindWeak.h"
#include "base/Guid.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/NetworkInformation.h"
#include "platform/Platform.h"
#include "platform/SystemInformation.h"

#include <atomic>

namespace Orvex::Common {
namespace {

constexpr std::int32_t NO_CONSOLE_MODEL = -1;

Platform::Language FirstApplicationLanguage() {
    auto languages = Platform::Current().System->ApplicationLanguages();
    // The constructor calls this while initialising its fields, so an empty list means that no
    // helper is created.
    if (languages.empty()) {
        throw ArgumentOutOfRangeException("The platform lists no application language");
    }
    return Platform::Language(std::move(languages.front()));
}

/// Folds a token of any length into 16 bytes, which are read as the platform lays a GUID out in memory.
std::string DeviceIdOf(ByteSpan token) {
    // The first four bytes are reversed and the next two pairs swapped: a token starting 01 02 03
    // 04 05 06 07 08 fills the octets as 04 03 02 01 06 05 08 07.
    constexpr std::array<std::size_t, 16> PLACE_IN_TEXT{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    Guid id;
    for (std::size_t index = 0; index < token.size(); ++index) {
        // Longer tokens wrap around and are mixed in by XOR, so byte 16 lands on the same octet as
        // byte 0 and every byte affects the result.
        id.Octets[PLACE_IN_TEXT[index % PLACE_IN_TEXT.size()]] ^= token[index];
    }
    return id.ToString();
}

bool HasInternetAccess() {
    try {
        return Platform::Current().Network->InternetConnectivityLevel() ==
               Platform::NetworkConnectivityLevel::InternetAccess;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

/// Shared with the platform's event, whose handler may still run after the helper has gone.
class SystemInfoHelper::NetworkWatch {
public:
    Event<bool> InternetAccessChanged;

    void OnNetworkStatusChanged() {
        const bool isConnected = HasInternetAccess();
        const auto state = isConnected ? State::Connected : State::Disconnected;
        // The exchange compares and stores in one step, so two handlers that run at once with the
        // same state announce it once. NeverAnnounced equals neither result, which means the first
        // notification is always raised.
        if (_previousInternetConnectionState.exchange(state) != state) {
            Log::Debug("Internet {}connected", isConnected ? "" : "dis");
            InternetAccessChanged.Raise(isConnected);
        }
    }

private:
    enum class State { NeverAnnounced, Connected, Disconnected };

    std::atomic<State> _previousInternetConnectionState = State::NeverAnnounced;
};

SystemInfoHelper::SystemInfoHelper(std::shared_ptr<IBasicSystemInfoAggregator> systemInfoAggregator)
    : _systemInfoAggregator(std::move(systemInfoAggregator)),
      _isAurisynOem(_systemInfoAggregator->PackageFamilyName() == Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME),
      _deviceId(DeviceIdOf(Platform::Current().System->PackageSpecificToken())),
      _networkWatch(std::make_shared<NetworkWatch>()),
      _preferredLanguage(FirstApplicationLanguage()) {
    // An exception skips the reads after it: if the product name fails, the manufacturer is kept
    // while model and name stay "Unknown" and the SKU stays empty.
    try {
        const auto& system = *Platform::Current().System;
        _deviceManufacturer = system.SystemManufacturer();
        _deviceModel = system.SystemProductName();
        _deviceName = system.FriendlyName();
        _systemSku = system.SystemSku();
    } catch (const std::exception&) {
        Log::Warning("Could not read EAS client device information");
    }
    // The weak pointer keeps the subscription from owning the watch. Subscribing comes last, so a
    // constructor that throws earlier leaves no handler behind.
    Platform::Current().Network->NetworkStatusChanged().Subscribe(
        BindWeak(std::weak_ptr(_networkWatch), &NetworkWatch::OnNetworkStatusChanged));
}

int SystemInfoHelper::CompareVersions(Platform::PackageVersion lhs, Platform::PackageVersion rhs) {
    using Version = Platform::PackageVersion;
    for (const auto part : {&Version::Major, &Version::Minor, &Version::Build, &Version::Revision}) {
        if (lhs.*part != rhs.*part) {
            return lhs.*part - rhs.*part;
        }
    }
    return 0;
}

bool SystemInfoHelper::IsNewTumiNameSupported() const {
    return OsVersion() >= Definitions::OS_VERSION_23H2_CUTOFF;
}

DateTimeOffset SystemInfoHelper::LastRebootTime() const {
    const auto& clock = *Platform::Current().Clock;
    // Cuts off fractions of a second: 12:00:10.7 with an uptime of 10.2 seconds gives 12:00:00.
    return DateTimeOffset::Local(std::chrono::floor<std::chrono::seconds>(clock.Now() - clock.Uptime()));
}

DeviceType SystemInfoHelper::DeviceType() const {
    if (IsXbox()) {
        return DeviceType::Xbox;
    }
    return IsArm64() ? DeviceType::ARM64 : DeviceType::x64;
}

GamingDeviceId SystemInfoHelper::GamingDevice() const {
    const auto model = Platform::Current().System->ConsoleModel();
    // Tested before the cast below, so that this marker does not turn into a GamingDeviceId.
    if (model == NO_CONSOLE_MODEL) {
        return GamingDeviceId::None;
    }
    // The console's component knows no number for this generation.
    return Contains(_deviceModel, "Xbox Series") ? GamingDeviceId::XboxSeries : static_cast<GamingDeviceId>(model);
}

bool SystemInfoHelper::IsTarvoDevice() const {
    return IsManufacturedBy(Definitions::OPERATOR_TARVO);
}

bool SystemInfoHelper::IsManufacturedBy(std::string_view manufacturer) const {
    return ContainsIgnoreCase(_deviceManufacturer, manufacturer);
}

bool SystemInfoHelper::IsPhrtfOem(OemPeripheralDevices::IOemDeviceInfoHelper& oemDeviceInfoHelper) const {
    return oemDeviceInfoHelper.IsPhrtfOemDeviceActive();
}

bool SystemInfoHelper::IsDarkMode() const {
    return Platform::Current().System->RequestedTheme() == Platform::ApplicationTheme::Dark;
}

bool SystemInfoHelper::IsGamingThemeActive(const Platform::AccessibilitySettings& accessibility) const {
    // High contrast takes precedence over the gaming theme.
    return IsGaming() && !accessibility.HighContrast;
}

bool SystemInfoHelper::IsInternetConnected() const {
    return HasInternetAccess();
}

Event<bool>& SystemInfoHelper::InternetAccessChanged() {
    return _networkWatch->InternetAccessChanged;
}

} // namespace Orvex::Common
