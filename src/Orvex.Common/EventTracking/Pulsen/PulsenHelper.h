#pragma once

#include "Orvex.Common/EventTracking/Pulsen/PulsenEventData.h"
#include "base/CallSite.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::Storage {
class ILocalAppStorage;
}

namespace Orvex::Common::EventTracking {

/// Posts telemetry events to the maker's data platform. It serves one sender at a time.
class PulsenHelper {
public:
    PulsenHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper,
                 std::shared_ptr<Storage::ILocalAppStorage> localAppStorage);

    /// Fills in the machine's facts and posts the event, once. Answers whether the platform accepted it.
    bool SendTelemetryEvent(Pulsen::PulsenEventData& eventData, CallSite site = {});

private:
    void _fillCommonFields(Pulsen::PulsenEventData& eventData);
    /// Its lines are those of the send that asks.
    std::string _userId(CallSite site = {});

    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::shared_ptr<Storage::ILocalAppStorage> _localAppStorage;
    /// The facts that cannot change, read at the first send.
    std::vector<std::pair<std::string Pulsen::PulsenEventData::*, std::string>> _commonEventParameters;
};

} // namespace Orvex::Common::EventTracking
