/*
 * Holds the address of an app service together with the platform connection that is opened with
 * it. The setters just write to the address, which is handed over when a send finds the connection
 * not open. A name changed after a successful open is therefore not passed on.
 */
#pragma once

#include "Orvex.Common/IBasicSystemInfoAggregator.h"
#include "Orvex.Common/Store/IWindowsStoreContext.h"
#include "Orvex.Common/Windows/IAppServiceConnection.h"
#include "platform/AppServices.h"

namespace Orvex::Common::Windows {

/// Serves one user at a time: the container makes a new one for each lookup.
class AppServiceConnection final : public IAppServiceConnection {
public:
    AppServiceConnection(std::shared_ptr<IBasicSystemInfoAggregator> basicSystemInfo,
                         std::shared_ptr<Store::IWindowsStoreContext> storeContext);

    std::string PackageFamilyName() const override { return _address.PackageFamilyName; }
    void SetPackageFamilyName(std::string_view name) override { _address.PackageFamilyName = name; }

    std::string AppServiceName() const override { return _address.AppServiceName; }
    void SetAppServiceName(std::string_view name) override { _address.AppServiceName = name; }

    std::shared_ptr<IAppServiceResponse> SendMessageAsync(const Platform::ValueSet& message) override;

private:
    // Tells how the last attempt to open ended, not the live state: once the status is Success, no
    // later send opens again.
    bool _isOpen() const { return _connectionStatus == Platform::AppServiceConnectionStatus::Success; }
    void _openConnectionIfNeeded();

    std::shared_ptr<IBasicSystemInfoAggregator> _basicSystemInfoAggregator;
    std::shared_ptr<Store::IWindowsStoreContext> _storeContext;
    std::unique_ptr<Platform::IAppServiceConnection> _connection;
    Platform::AppServiceAddress _address;
    // Starts with a value other than Success, so that the first send opens the connection.
    Platform::AppServiceConnectionStatus _connectionStatus = Platform::AppServiceConnectionStatus::Unknown;
};

} // namespace Orvex::Common::Windows
