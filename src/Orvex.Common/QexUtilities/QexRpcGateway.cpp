#include "Orvex.Common/QexUtilities/QexRpcGateway.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"
#include "Orvex.Common/QexUtilities/QexClientId.h"
#include "Orvex.Common/QexUtilities/QexEvents.h"
#include "base/UnhandledFailure.h"

namespace Orvex::Common::QexUtilities {

QexRpcGateway::QexRpcGateway(Client client, EndpointManager endpointManager, bool callbacksRequired)
    : _qexExceptionHelper(DependencyManager::Resolve<IQexExceptionHelper>()),
      _client(std::move(client)),
      _audioEndpointManager(std::move(endpointManager)),
      _qexType(_identifySku(_client->SKU())),
      _qexVersion(_client->GetVersionNumber().ToPackageVersion()),
      _allDeviceModeData(_readDeviceModes(*_client)),
      _qexEvents(std::make_shared<QexUtilities::QexEvents>()),
      _qexManagerEvents(std::make_shared<QexUtilities::QexManagerEvents>()),
      _qexSpatialEvents(std::make_shared<QexUtilities::QexSpatialEvents>()),
      _qexGameEvents(std::make_shared<QexUtilities::QexGameEvents>()),
      _callbacksRequired(callbacksRequired) {
    try {
        _tuningVersion = _client->TuningVersion();
        _tuningDate = _client->TuningDate();
    } catch (const std::exception&) {
        // Both only describe the driver, which is of use without them.
        _tuningVersion.clear();
    }
}

QexRpcGateway::~QexRpcGateway() {
    if (const std::uint32_t count = _startStopCounter; count != 0) {
        RunGuarded([&] { Track::Error("RPC endpoint was not properly closed; start/stop counter: {}", count); });
    }
}

bool QexRpcGateway::Start() {
    Log::Debug("Waiting to enter semaphore to open RPC connection");
    const std::lock_guard lock(_startStopSemaphore);
    if (_startStopCounter != 0) {
        const auto count = ++_startStopCounter;
        Log::Debug("RPC endpoint already opened; start/stop counter incremented: {}", count);
        return true;
    }

    Log::Debug("Opening RPC endpoint");
    if (const auto result = _client->OpenRPCEndpoint(); result != 0) {
        Track::Error(
            Track::Params({{"Returned Value", std::to_string(result)}, {"QEX Version", _qexVersion.ToString()}}),
            "Opening RPC endpoint unexpectedly failed");
        return false;
    }
    _introduceClient();
    const auto count = ++_startStopCounter;
    Log::Debug("RPC endpoint successfully opened; start/stop counter incremented: {}", count);
    return true;
}

void QexRpcGateway::Finish() {
    Log::Debug("Waiting to enter semaphore to close RPC connection");
    const std::lock_guard lock(_startStopSemaphore);
    if (_startStopCounter == 0) {
        Track::Error("Attempting to finish client connection, while none is currently started");
        return;
    }
    if (_startStopCounter == 1) {
        Log::Debug("Closing RPC endpoint");
        _unregisterCallbacks();
        _client->CloseRPCEndpoint();
    }
    const auto count = --_startStopCounter;
    Log::Debug("Start/stop counter decremented: {}", count);
}

void QexRpcGateway::_introduceClient() {
    try {
        _client->Initialize(QexClientId(_qexVersion));
        _registerCallbacks();
    } catch (...) {
        // Nobody counts this connection, so nobody else would close it.
        RunGuarded([&] { _client->CloseRPCEndpoint(); });
        throw;
    }
}

void QexRpcGateway::_registerCallbacks() {
    if (_callbacksRequired) {
        _client->RegisterCallback(_qexEvents);
        _client->RegisterCallback_Manager2(_qexManagerEvents);
        _client->RegisterCallback_Game(_qexGameEvents);
        _client->RegisterCallback_Spatial(_qexSpatialEvents);
        _callbacksRegistered = true;
    }
}

void QexRpcGateway::_unregisterCallbacks() {
    if (_callbacksRegistered) {
        _client->UnregisterCallback();
        _client->UnregisterCallback_Manager2();
        _client->UnregisterCallback_Game();
        _client->UnregisterCallback_Spatial();
        _callbacksRegistered = false;
    }
}

void QexRpcGateway::_setRpcProperty(const char* member, FunctionRef<void()> write, CallSite site) {
    try {
        write();
    } catch (const std::exception& failure) {
        _logRpcException("RPC failure while setting", failure, TrackAs::Failure, site.As(member));
        throw;
    }
}

void QexRpcGateway::_logRpcException(std::string_view text, const std::exception& failure, TrackAs trackAs,
                                     CallSite member) const {
    _qexExceptionHelper->LogComException(failure);
    const auto parameters = _qexExceptionHelper->QexExceptionParameters();
    if (trackAs == TrackAs::Event) {
        Track::NoLog({parameters, member}, "{}", text);
    } else {
        Track::NoLog({failure, parameters, member}, "{}", text);
    }
    if (HResultOf(failure) == Platform::RpcError::SERVICE_NOT_AVAILABLE) {
        // A subscriber's failure must not take the place of a getter's default or of a setter's own failure.
        RunGuarded([&] { _rpcAvailabilityChanged.Raise(); });
    }
}

} // namespace Orvex::Common::QexUtilities
