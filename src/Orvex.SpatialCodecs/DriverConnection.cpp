/*
 * Ties the driver's RPC gateway to the lifetime of one object: `Start` opens it and the destructor
 * finishes it, but only if the start succeeded; a failed start puts a stub in the container
 * instead.
 */
#include "Orvex.SpatialCodecs/DriverConnection.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/QexStub.h"

namespace Orvex::SpatialCodecs {

using namespace Common::QexUtilities;

DriverConnection::DriverConnection(const CallerInfo& callerInfo, CallSite site)
    : _callerInfo(callerInfo),
      _site(site),
      _gateway(std::dynamic_pointer_cast<IQexRpcGateway>(DependencyManager::Resolve<IQexGateway>())) {}

DriverConnection::~DriverConnection() {
    // An exception that left the destructor would end the process, so it is logged and goes no
    // further.
    try {
        if (_isStarted) {
            _gateway->Finish();
        }
    } catch (const std::exception& failure) {
        Log::Error({failure, _callerInfo, _site}, "Failed to finish RPC gateway");
    }
}

void DriverConnection::Start() {
    if (!IsConnectionBased()) {
        return;
    }
    _isStarted = _gateway->Start();
    if (!_isStarted) {
        Log::Warning({_callerInfo, _site}, "Failed to start RPC gateway, using stub");
        DependencyManager::Override<IQexGateway, QexStub>();
    }
}

} // namespace Orvex::SpatialCodecs
