/*
 * Gathers what is known about the app, the system, the drivers and the optional gateways into one
 * text and logs it as a single entry. In the main product it also asks the secondary app service
 * for its versions. That request has a side effect: the version in the reply is kept for the whole
 * process, and SecondaryAppServiceVersionFormatted hands it out from then on. Gateways are
 * resolved on demand, and the voice and Prismar sections are left out when theirs is not
 * registered.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/Chorix/IChorixGateway.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/MessageNames.h"
#include "Orvex.Common/Contract/ServiceMessages.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Prismar/IPrismarGatewayManager.h"
#include "Orvex.Common/Prismar/IPrismarPcGateway.h"
#include "Orvex.Common/QexUtilities/IQexGateway.h"
#include "Orvex.Common/Utilities/TextExtensions.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "parameter-records/LibraryVersion.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Orvex::Common {
namespace {

using Utilities::TextExtensions::AppendLineWithTab;
using Utilities::TextExtensions::AppendWithTab;

constexpr std::string_view NO_MODULES = "No dlls data to log";

// Belongs to the process and not to one helper. It has a mutex of its own because the functions
// that use it are static or free and have no instance whose _mutex they could take.
std::mutex secondaryVersionMutex;
std::optional<std::string> secondaryVersion;

void SetSecondaryVersion(std::optional<std::string> version) {
    const std::lock_guard lock(secondaryVersionMutex);
    secondaryVersion = std::move(version);
}

std::string LocalTimeZone() {
    // Splits the offset into a sign and positive parts, so the minus is written by hand: an offset
    // of minus 3.5 hours gives "-03:30:00". The seconds are fixed text.
    const std::chrono::hh_mm_ss offset(DateTimeOffset::Local(Platform::Current().Clock->Now()).Offset);
    return Format("{}{:02}:{:02}:00", offset.is_negative() ? "-" : "", offset.hours().count(),
                  offset.minutes().count());
}

std::string DescribeModules(const Platform::ValueSet& versions) {
    if (versions.empty()) {
        return std::string(NO_MODULES);
    }
    std::string text;
    // The caller puts a heading in front of this text; the empty first line lets the modules start
    // below it.
    AppendLineWithTab(text, "");
    for (const auto& [name, version] : versions) {
        AppendLineWithTab(text, Format("{}: {} ", name, Platform::ToString(version)));
    }
    return text;
}

std::optional<Platform::ValueSet> AskSecondaryAppServiceForVersions() {
    const auto connection = DependencyManager::Resolve<Windows::IAppServiceConnection>();
    // Both names must be set before the message is sent, since they tell the connection which
    // service to reach.
    connection->SetPackageFamilyName(Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME);
    connection->SetAppServiceName(Definitions::CONST_SECONDARY_APPSERVICE_NAME);
    const auto response = connection->SendMessageAsync(Contract::GetVersionCommand().Payload());
    // No response, a response without a message and a status other than OK all end as an empty
    // result. Exceptions are not caught here but in _describeSecondaryAppService.
    const bool isOk =
        response && response->Message() &&
        response->Message()->TryGet<std::string>(Contract::Keys::STATUS) == Definitions::RESPONSE_STATUS_OK;
    return isOk ? response->Message() : std::nullopt;
}

void AppendDriver(std::string& report) {
    const auto gateway = DependencyManager::TryResolve<QexUtilities::IQexGateway>();
    // A gateway that is not registered and one that reports no driver type lead to the same line.
    if (!gateway || gateway->QexType() == QexUtilities::QexType::None) {
        AppendLineWithTab(report, "No QEX driver detected");
    } else {
        AppendLineWithTab(report, Format("QEX SKU: {} {}", gateway->QexType(), gateway->QexVersion()));
    }
}

void AppendVoice(std::string& report, Chorix::IChorixGateway& gateway) {
    if (!gateway.IsSupported()) {
        AppendLineWithTab(report, "Vantic not supported");
        return;
    }
    gateway.Open();
    const auto version = gateway.Version();
    gateway.Close();
    AppendLineWithTab(report, Format("Vantic RPC  {}", version));
}

void AppendPrismar(std::string& report, Prismar::IPrismarGatewayManager& manager) {
    // Written without a line end, so that the version of a PC gateway can follow on the same line.
    AppendWithTab(report, manager.IsSupported() ? Format("Prismar supported, flavor {}", manager.Flavor())
                                                : "Prismar not supported");
    if (manager.IsType<Prismar::IPrismarPcGateway>()) {
        report += Format(", version {}", manager.VersionNumber());
    }
}

} // namespace

std::optional<std::string> SystemInfoHelper::SecondaryAppServiceVersionFormatted() {
    const std::lock_guard lock(secondaryVersionMutex);
    return secondaryVersion;
}

void SystemInfoHelper::LogSystemInformation() const {
    std::string report = "System information:\r\n";
    AppendLineWithTab(report, Format("App version: {}{}", FormattedAppVersion(), IsArm64() ? " (ARM)" : ""));
    AppendLineWithTab(report, "OS version: " + FormattedOsVersion());
    AppendLineWithTab(report, "Current region: " + CurrentRegion().CodeThreeLetter);
    AppendLineWithTab(report, "Local time zone: " + LocalTimeZone());
    AppendLineWithTab(report, Format("Language: {} (application language) / {} (system preference)",
                                     DisplayLanguage().LanguageTag(), PreferredLanguage().LanguageTag()));
    AppendLineWithTab(report, IsZorpSupported() ? "ZORP supported" : "ZORP not supported");
    AppendWithTab(report, "DLLs version for local app service: " + DescribeModules(GetOmbraModulesVersion()));
    AppendLineWithTab(report, Format("ConfiguratorUWP version: {}", SpatialSound::LIBRARY_VERSION));

    // Only the main product's process asks the secondary service. The OEM edition is itself the
    // package that would be asked, and consoles are left out.
    if (DependencyManager::Instance().Creator().ProcessType() == ProcessType::Aurisyn && !IsAurisynOem() && !IsXbox()) {
        AppendLineWithTab(report, "DLLs version for secondary app service:");
        // Must run before the version is read below, because this call is what stores it.
        report += _describeSecondaryAppService();
        // A version never received and one received as empty text both print as "not available".
        const auto version = SecondaryAppServiceVersionFormatted().value_or("");
        AppendLineWithTab(report, "Aurisyn OEM version: " + (version.empty() ? "not available" : version));
    }

    AppendDriver(report);
    if (const auto voice = DependencyManager::TryResolve<Chorix::IChorixGateway>()) {
        AppendVoice(report, *voice);
    }
    if (const auto prismar = DependencyManager::TryResolve<Prismar::IPrismarGatewayManager>()) {
        AppendPrismar(report, *prismar);
    }
    Log::Information("{}", report);
}

std::string SystemInfoHelper::_describeSecondaryAppService() {
    std::string text;
    try {
        const auto reply = AskSecondaryAppServiceForVersions();
        if (!reply) {
            AppendLineWithTab(text, "Cannot get version information from secondary app service");
            return text;
        }
        // A reply without this key leaves the version from an earlier reply in place, as does a
        // refused request; only an exception clears it.
        if (const auto* version = reply->Find(Contract::Keys::APP_VERSION)) {
            SetSecondaryVersion(Platform::ToString(*version));
        }
        for (const auto name : _ombraModuleNames) {
            if (const auto* version = reply->Find(name)) {
                AppendLineWithTab(text, Format("{}: {}", name, Platform::ToString(*version)));
            }
        }
    } catch (const std::exception& failure) {
        // Forgets an earlier answer, so that a service that has stopped responding is not reported
        // with an old version.
        SetSecondaryVersion(std::nullopt);
        Log::Debug("Secondary app service not responding");
        Log::Debug("{}", failure.what());
    }
    // Also reached after an exception, in which case the lines collected before it are still
    // returned.
    return text.empty() ? std::string(NO_MODULES) : text;
}

} // namespace Orvex::Common
