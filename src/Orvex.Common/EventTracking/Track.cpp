#include "Orvex.Common/EventTracking/Track.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/IAppCenterHelper.h"

#include <algorithm>

namespace Orvex::Common::EventTracking {
namespace {

/// Null when there is none, for whatever reason.
std::shared_ptr<IAppCenterHelper> FindAdapter() {
    try {
        return DependencyManager::IsInitialized() ? DependencyManager::TryResolve<IAppCenterHelper>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string TextOf(const AppCenterLog& record) {
    auto text = "[AppCenter] " + record.Message();
    for (const auto& [key, value] : record.Parameters()) {
        text += Format("\n\t{}: {}", key, value);
    }
    return text;
}

} // namespace

void Track::Write(LogLevel level, const TrackContext& context, CallSite site, const std::string& message) {
    site = context.Site.value_or(site);
    const bool isLogged = level != LogLevel::None && Log::IsEnabled(level);
    const auto adapter = FindAdapter();
    if (!adapter) {
        if (isLogged) {
            Log::Write(level, context, site, message);
        }
        return;
    }

    const auto log = [&](const AppCenterLog& record) {
        if (isLogged) {
            Log::Write(level, context, site, TextOf(record));
        }
    };
    const TrackParameters none;
    const auto& parameters = context.Parameters ? *context.Parameters : none;
    if (context.Failure) {
        log(adapter->TrackException(*context.Failure, message, parameters, site));
    } else {
        log(adapter->TrackEvent(message, parameters, site));
    }
}

TrackParameters Track::Params(std::string key, std::optional<std::string> value) {
    return {{std::move(key), std::move(value)}};
}

TrackParameters Track::Params(TrackParameters parameters) {
    for (const auto& [key, value] : parameters) {
        if (std::ranges::count(parameters, key, &TrackParameters::value_type::first) > 1) {
            throw ArgumentException(Format("The parameter '{}' is given more than once.", key));
        }
    }
    return parameters;
}

} // namespace Orvex::Common::EventTracking
