/*
 * Lets a package talk to an app service of another package through that package's socket. Each
 * connection shares a copy of the host context, so it does not depend on the factory that made it.
 * OpenAsync connects and opens the service before it returns, and SendMessageAsync then uses the
 * connection that it stored.
 */
#include "host/StandIns/AppServices.h"

#include "host/Wire/ClientConnection.h"

namespace Orvex::Host {
namespace {

using Platform::AppServiceConnectionStatus;

// Applies to each step by itself: OpenAsync passes it once for connecting and again for opening
// the service.
constexpr std::chrono::seconds PATIENCE{5};

class AppServiceConnection final : public Platform::IAppServiceConnection {
public:
    explicit AppServiceConnection(std::shared_ptr<const HostContext> context) : _context(std::move(context)) {}

    AppServiceConnectionStatus OpenAsync(const Platform::AppServiceAddress& address) override {
        if (!_context->IsInstalled(address.PackageFamilyName)) {
            return AppServiceConnectionStatus::AppNotInstalled;
        }
        auto socket = ConnectTo(_context->Home.SocketPath(address.PackageFamilyName), PATIENCE);
        if (!socket) {
            return AppServiceConnectionStatus::AppUnavailable;
        }
        auto connection = std::make_shared<ClientConnection>(std::move(socket));
        const auto status = connection->Open({address.AppServiceName, _context->PackageFamilyName}, PATIENCE);
        // Stored only on success, so a failed attempt leaves an earlier connection in use.
        if (status == AppServiceConnectionStatus::Success) {
            const std::lock_guard lock(_mutex);
            _connection = std::move(connection);
        }
        return status;
    }

    Platform::AppServiceResponse SendMessageAsync(const Platform::ValueSet& message) override {
        std::unique_lock lock(_mutex);
        // The copy keeps the connection alive while it sends outside the lock, so OpenAsync can
        // replace it meanwhile without waiting for the answer.
        const auto connection = _connection;
        lock.unlock();
        return connection ? connection->Send(message, PATIENCE)
                          : Platform::AppServiceResponse{Platform::AppServiceResponseStatus::Failure};
    }

private:
    const std::shared_ptr<const HostContext> _context;
    std::mutex _mutex;
    std::shared_ptr<ClientConnection> _connection;
};

class AppServices final : public Platform::IAppServices {
public:
    explicit AppServices(const HostContext& context) : _context(std::make_shared<HostContext>(context)) {}

    std::unique_ptr<Platform::IAppServiceConnection> CreateConnection() override {
        return std::make_unique<AppServiceConnection>(_context);
    }

private:
    const std::shared_ptr<const HostContext> _context;
};

} // namespace

std::shared_ptr<Platform::IAppServices> CreateAppServices(const HostContext& context) {
    return std::make_shared<AppServices>(context);
}

} // namespace Orvex::Host
