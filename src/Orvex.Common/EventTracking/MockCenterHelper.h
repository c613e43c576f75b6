#pragma once

#include "Orvex.Common/EventTracking/IAppCenterHelper.h"

#include <memory>

namespace Orvex::Common::EventTracking {

/// This edition's adapter: it builds the records and logs each request, and sends nothing.
class MockCenterHelper final : public IAppCenterHelper {
public:
    explicit MockCenterHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    IAppCenterHelper& Initialize(QueueFlushMode queueFlushMode) override;
    AppCenterExceptionLog TrackException(const std::exception& failure, std::string_view customMessage = {},
                                         const TrackParameters& parameters = {}, CallSite site = {}) override;
    AppCenterEventLog TrackEvent(std::string_view message, const TrackParameters& parameters = {},
                                 CallSite site = {}) override;
    void FlushQueue() override;

private:
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
};

} // namespace Orvex::Common::EventTracking
