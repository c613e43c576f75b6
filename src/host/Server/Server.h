#pragma once

#include "host/Server/Connection.h"

#include <condition_variable>
#include <filesystem>
#include <list>
#include <optional>

namespace Orvex::Host {

/// Accepts this user's connections on a socket. The loop must outlive it.
class Server : public std::enable_shared_from_this<Server> {
public:
    /// Replaces whatever is at `socketPath`: the caller has made sure that nobody is serving there.
    Server(EventLoop& loop, std::filesystem::path socketPath, ServiceOpener openService);

    void Start();

    /// Removes the socket and waits until every connection has finished its requests and cancelled its activation.
    void Stop();

private:
    using Connections = std::list<std::weak_ptr<Connection>>;

    bool _acceptWaiting();
    void _onReadable();
    void _serve(FileDescriptor socket);
    void _forget(Connections::iterator closed);

    EventLoop& _loop;
    const std::filesystem::path _socketPath;
    const ServiceOpener _openService;

    std::mutex _accepting;
    std::optional<EventLoop::Stream> _listener;

    std::mutex _mutex;
    std::condition_variable _allClosed;
    Connections _connections;
};

} // namespace Orvex::Host
