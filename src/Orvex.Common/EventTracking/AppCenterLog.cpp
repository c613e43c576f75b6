#include "Orvex.Common/EventTracking/AppCenterLog.h"

#include "Orvex.Common/EventTracking/IAppCenterClient.h"
#include "Orvex.Common/ISystemInfoHelper.h"
#include "base/Format.h"

#include <algorithm>
#include <array>

namespace Orvex::Common::EventTracking {
namespace {

struct Fact {
    std::string_view Key;
    std::string (*Ask)(const ISystemInfoHelper&);
};

constexpr std::array FACTS{
    Fact{"App version", [](const ISystemInfoHelper& system) { return system.FormattedAppVersion(); }},
    Fact{"Os version", [](const ISystemInfoHelper& system) { return system.FormattedOsVersion(); }},
    Fact{"Architecture", [](const ISystemInfoHelper& system) { return EnumName(system.DeviceType()); }},
    Fact{"Zorp supported", [](const ISystemInfoHelper& system) { return Format("{}", system.IsZorpSupported()); }},
    Fact{"Sku", [](const ISystemInfoHelper& system) { return system.FormattedSku(); }},
    Fact{"Device Manufacturer", [](const ISystemInfoHelper& system) { return system.DeviceManufacturer(); }},
    Fact{"Device Model", [](const ISystemInfoHelper& system) { return system.DeviceModel(); }},
    Fact{"Backend", [](const ISystemInfoHelper& system) { return system.BuildBackend(); }},
    Fact{"Preferred language",
         [](const ISystemInfoHelper& system) { return system.PreferredLanguage().LanguageTag(); }},
    Fact{"Display language", [](const ISystemInfoHelper& system) { return system.DisplayLanguage().LanguageTag(); }},
    Fact{"Region", [](const ISystemInfoHelper& system) { return system.CurrentRegion().CodeThreeLetter; }},
    Fact{"Prismar version", [](const ISystemInfoHelper& system) { return system.PrismarVersion(); }},
};

std::string HResultText(std::int32_t hresult) {
    return Format("{:X}", static_cast<std::uint32_t>(hresult));
}

std::string MessageOf(const std::exception* failure, std::string_view message) {
    return Format("{}{}{}", message, message.empty() ? "" : ": ", failure ? failure->what() : message);
}

/// Absent when the failure can stand for itself.
std::optional<AppCenterWrapperException> WrapperOf(const std::exception* failure, std::string_view message) {
    if (!failure) {
        return AppCenterWrapperException(std::string(message));
    }
    if (InnerExceptionOf(*failure)) {
        // A C++ exception does not know the stack on which it was raised.
        return AppCenterWrapperException(failure->what(), "", HResultOf(*failure));
    }
    return std::nullopt;
}

} // namespace

AppCenterLog::AppCenterLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::string message,
                           TrackParameters parameters, std::string source)
    : _systemInfoHelper(std::move(systemInfoHelper)),
      _message(std::move(message)),
      _source(std::move(source)),
      _parameters(std::move(parameters)) {}

TrackParameters AppCenterLog::BuiltInParameters() const {
    TrackParameters parameters{{"Source", _source}};
    for (const auto& fact : FACTS) {
        parameters.emplace_back(fact.Key,
                                _systemInfoHelper ? std::optional(fact.Ask(*_systemInfoHelper)) : std::nullopt);
    }
    return parameters;
}

TrackParameters AppCenterLog::MergeParameters(TrackParameters target, const TrackParameters& additional) {
    for (const auto& entry : additional) {
        if (std::ranges::find(target, entry.first, &TrackParameters::value_type::first) == target.end()) {
            target.push_back(entry);
        }
    }
    return target;
}

AppCenterEventLog::AppCenterEventLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::string message,
                                     TrackParameters parameters, std::string caller)
    : AppCenterLog(std::move(systemInfoHelper), std::move(message), std::move(parameters), std::move(caller)) {}

void AppCenterEventLog::Send(IAppCenterClient& client) const {
    client.TrackEvent(Message(), Payload());
}

AppCenterExceptionLog::AppCenterExceptionLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                                             const std::exception* failure, std::string_view message,
                                             TrackParameters parameters, std::string caller)
    : AppCenterLog(std::move(systemInfoHelper), MessageOf(failure, message), std::move(parameters), std::move(caller)),
      _failure(failure),
      _wrapper(WrapperOf(failure, message)),
      _type(failure ? std::optional(KindNameOf(*failure)) : std::nullopt),
      _hresult(HResultOf(OuterException())) {
    const auto* inner = InnerException();
    _exceptionParameters = {
        {"Message", Message()},
        {"Message (inner exception)", inner ? std::optional<std::string>(inner->what()) : std::nullopt},
        {"Type", _type},
        {"HResult", HResultText(_hresult)},
    };
    if (const auto* parametrized = dynamic_cast<const IParametrized*>(failure)) {
        _exceptionParameters = MergeParameters(std::move(_exceptionParameters), parametrized->Parameters());
    }
}

TrackParameters AppCenterExceptionLog::BuiltInParameters() const {
    return MergeParameters(AppCenterLog::BuiltInParameters(), _exceptionParameters);
}

void AppCenterExceptionLog::Send(IAppCenterClient& client) const {
    std::vector<ErrorAttachment> attachments;
    if (const auto* inner = InnerException()) {
        attachments.push_back({"InnerException", "text/plain", FullTextOf(*inner)});
    }
    client.TrackError(OuterException(), Payload(), attachments);
}

AppCenterHResultEventLog::AppCenterHResultEventLog(const std::shared_ptr<ISystemInfoHelper>& systemInfoHelper,
                                                   const AppCenterExceptionLog& exLog,
                                                   std::optional<std::string> userId)
    : AppCenterLog(systemInfoHelper, exLog.Message(), exLog.Parameters(), exLog.Source()),
      _title(Format("Exception from HRESULT: 0x{}", HResultText(exLog.Hresult()))),
      _hresultParameters{{"Message", Message()}, {"UserId", std::move(userId)}, {"Exception Type", exLog.Type()}} {
    if (systemInfoHelper && !systemInfoHelper->IsRetail()) {
        _hresultParameters.emplace_back("QEX Version",
                                        systemInfoHelper->FormattedQexVersion().value_or("Not resolved"));
    }
}

TrackParameters AppCenterHResultEventLog::BuiltInParameters() const {
    return MergeParameters(AppCenterLog::BuiltInParameters(), _hresultParameters);
}

void AppCenterHResultEventLog::Send(IAppCenterClient& client) const {
    client.TrackEvent(_title, Payload());
}

} // namespace Orvex::Common::EventTracking
