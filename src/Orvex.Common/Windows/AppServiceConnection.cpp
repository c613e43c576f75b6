/*
 * Sends messages to an app service over a connection that is opened on demand: a send first makes
 * sure that the connection is open, and wraps the platform's reply if it is. The status of the
 * last attempt to open is the sole record of that, so a failed attempt leads to a new one at the
 * next send.
 */
#include "Orvex.Common/Windows/AppServiceConnection.h"

#include "Orvex.Common/Logger/Log.h"
#include "Orvex.Common/Windows/AppServiceResponse.h"
#include "platform/Platform.h"

namespace Orvex::Common::Windows {

AppServiceConnection::AppServiceConnection(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                                           std::shared_ptr<Store::IWindowsStoreContext> storeContext)
    : _basicSystemInfoAggregator(std::move(basicSystemInfo)),
      _storeContext(std::move(storeContext)),
      _connection(Platform::Current().AppServices->CreateConnection()) {}

std::shared_ptr<IAppServiceResponse> AppServiceConnection::SendMessageAsync(const Platform::ValueSet& message) {
    _openConnectionIfNeeded();
    if (!_isOpen()) {
        Log::Debug("Failed to open a connection to {}, connection status: {}", _address.AppServiceName,
                   _connectionStatus);
        return nullptr;
    }
    return std::make_shared<AppServiceResponse>(_connection->SendMessageAsync(message));
}

void AppServiceConnection::_openConnectionIfNeeded() {
    if (_isOpen()) {
        return;
    }
    // On Xbox the address also names the current user, which has to be filled in before OpenAsync
    // gets the address.
    if (_basicSystemInfoAggregator->IsXbox()) {
        _address.User = _storeContext->GetCurrentUser();
    }
    _connectionStatus = _connection->OpenAsync(_address);
}

} // namespace Orvex::Common::Windows
