#include "Orvex.Common/EventTracking/MockCenterHelper.h"

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Utilities/TextUtilities.h"

namespace Orvex::Common::EventTracking {
namespace {

std::string SourceOf(CallSite site) {
    return Utilities::TextUtilities::ProcessCaller(site.FilePath(), site.MemberName());
}

} // namespace

MockCenterHelper::MockCenterHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper)
    : _systemInfoHelper(std::move(systemInfoHelper)) {}

IAppCenterHelper& MockCenterHelper::Initialize(QueueFlushMode queueFlushMode) {
    Log::Debug("Initializing with flush mode: {}", queueFlushMode);
    return *this;
}

AppCenterExceptionLog MockCenterHelper::TrackException(const std::exception& failure, std::string_view customMessage,
                                                       const TrackParameters& parameters, CallSite site) {
    Log::Debug("Requested exception to track: {}", failure.what());
    return {_systemInfoHelper, &failure, customMessage, parameters, SourceOf(site)};
}

AppCenterEventLog MockCenterHelper::TrackEvent(std::string_view message, const TrackParameters& parameters,
                                               CallSite site) {
    Log::Debug("Requested event to track: {}", message);
    return {_systemInfoHelper, std::string(message), parameters, SourceOf(site)};
}

void MockCenterHelper::FlushQueue() {
    Log::Debug("Flushing");
}

} // namespace Orvex::Common::EventTracking
