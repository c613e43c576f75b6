#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "base/CallSite.h"

#include <memory>

namespace Orvex::Common::QexUtilities {
class IQexRpcGateway;
}

namespace Orvex::SpatialCodecs {

/// One request's or one task's share in the connection to the driver. It finishes the gateway that it started,
/// whichever is registered by then.
class DriverConnection {
public:
    /// Looks the gateway up. The identity must outlive this object; log lines name the place where it was made.
    explicit DriverConnection(const CallerInfo& callerInfo, CallSite site = {});
    DriverConnection(const DriverConnection&) = delete;
    DriverConnection& operator=(const DriverConnection&) = delete;

    /// Logs a failure to close the connection.
    ~DriverConnection();

    /// False for the stub, which has nothing to connect to.
    bool IsConnectionBased() const { return _gateway != nullptr; }

    /// When the driver refuses, the stub becomes the gateway of all later lookups in this process.
    void Start();

private:
    const CallerInfo& _callerInfo;
    CallSite _site;
    std::shared_ptr<Common::QexUtilities::IQexRpcGateway> _gateway;
    bool _isStarted = false;
};

} // namespace Orvex::SpatialCodecs
