#include "Orvex.Common/EventTracking/Pulsen/PulsenHelper.h"

#include "Orvex.Common/EventTracking/Pulsen/PulsenPayload.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/Utilities/TextUtilities.h"
#include "platform/Http.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common::EventTracking {
namespace {

using Pulsen::PulsenEventData;

constexpr int ACCEPTED = 200;

/// Absent in a deployment that has no telemetry host.
std::optional<std::string> ApiUrl() {
    const auto host = Platform::Current().DeploymentSettings->Get(Platform::DeploymentSetting::TelemetryHost);
    return host ? std::optional(Format("https://{}/ingest", *host)) : std::nullopt;
}

} // namespace

PulsenHelper::PulsenHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                           std::shared_ptr<Storage::ILocalAppStorage> localAppStorage)
    : _systemInfoHelper(std::move(systemInfoHelper)), _localAppStorage(std::move(localAppStorage)) {}

bool PulsenHelper::SendTelemetryEvent(PulsenEventData& eventData, CallSite site) {
    Log::Debug("Trying to send telemetry event");
    _fillCommonFields(eventData);
    eventData.Source = Utilities::TextUtilities::ProcessCaller(site.FilePath(), site.MemberName());

    const Pulsen::PulsenPayload payload(_userId(), eventData);
    const auto url = ApiUrl();
    Log::Debug("Sending to {} OrvexDataPlatform event {} for userId='{}'.", url, payload.PulsenEvent.Name,
               payload.UserId);
    if (Log::IsEnabled(LogLevel::Verbose)) {
        Log::Verbose("OrvexDataPlatform event: {}", SerializeJson(payload, {.Layout = JsonLayout::Indented}));
    }

    try {
        const auto response = Platform::Current().Http->PostAsync({Require(url, "The telemetry host"),
                                                                   {{"Content-Type", "application/json"}},
                                                                   SerializeJson(std::array{payload})});
        if (response.StatusCode == ACCEPTED) {
            Log::Debug("Succesfully sent codec event");
            return true;
        }
        Log::Warning("Problem with sending telemetry event");
        if (!response.Body.empty()) {
            Log::Warning("{}", response.Body);
        }
    } catch (const std::exception& failure) {
        Track::Warning(failure, "Problem with sending telemetry event");
    }
    return false;
}

void PulsenHelper::_fillCommonFields(PulsenEventData& eventData) {
    const auto& system = *_systemInfoHelper;
    if (_commonEventParameters.empty()) {
        _commonEventParameters = {
            {&PulsenEventData::AppVersion, system.FormattedAppVersion()},
            {&PulsenEventData::Architecture, EnumName(system.DeviceType())},
            {&PulsenEventData::Backend, system.BuildBackend()},
            {&PulsenEventData::ZorpSupported, Format("{}", system.IsZorpSupported())},
            {&PulsenEventData::DeviceManufacturer, system.DeviceManufacturer()},
            {&PulsenEventData::DeviceModel, system.DeviceModel()},
            {&PulsenEventData::OsVersion, system.FormattedOsVersion()},
            {&PulsenEventData::Region, system.CurrentRegion().CodeThreeLetter},
            {&PulsenEventData::PrismarVersion, system.PrismarVersion()},
        };
    }
    for (const auto& [field, value] : _commonEventParameters) {
        eventData.*field = value;
    }
    eventData.DisplayLanguage = system.DisplayLanguage().LanguageTag();
    eventData.PreferredLanguage = system.PreferredLanguage().LanguageTag();
    eventData.Sku = system.FormattedSku();
}

std::string PulsenHelper::_userId(CallSite site) {
    if (const auto stored = _localAppStorage->IsUserIDAvailable() ? _localAppStorage->GetUserID() : std::nullopt) {
        Log::Debug(site, "User Id taken from local app storage {}", *stored);
        return *stored;
    }
    auto userId = Format("{}_{}", _systemInfoHelper->BuildBackend(), Guid::NewGuid());
    // Waited for: the process may end right after the post, and the installation would get a second id.
    _localAppStorage->StoreUserID(userId);
    Log::Debug(site, "PulsenHelper set user ID: {}", userId);
    return userId;
}

} // namespace Orvex::Common::EventTracking
