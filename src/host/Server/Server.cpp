/*
 * Accepts connections until Stop and lists each one weakly, while the connection's deleter holds
 * the server. _onReadable empties the queue of waiting clients, then arms itself again for the
 * next client or after a pause. _accepting guards the listener and _mutex the list. The armed
 * handler holds the server too, so a shared_ptr must own it before Start, and Stop is needed to
 * let go of it.
 */
#include "host/Server/Server.h"

#include "base/UnhandledFailure.h"
#include "host/Wire/UnixSocket.h"

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Orvex::Host {
namespace {

constexpr std::chrono::milliseconds PAUSE_WHEN_OUT_OF_DESCRIPTORS{50};

} // namespace

Server::Server(EventLoop& loop, std::filesystem::path socketPath, ServiceOpener openService)
    : _loop(loop), _socketPath(std::move(socketPath)), _openService(std::move(openService)) {
    ::unlink(_socketPath.c_str());
    _listener.emplace(loop, ListenOn(_socketPath));
}

void Server::Start() {
    _onReadable();
}

void Server::Stop() {
    {
        const std::lock_guard lock(_accepting);
        ::unlink(_socketPath.c_str());
        // Those who have connected may have sent their requests already.
        _acceptWaiting();
        // An _onReadable that comes later finds no listener and does not arm itself again.
        _listener.reset();
    }
    std::unique_lock lock(_mutex);
    // Copied so that _mutex is free during Connection::Stop: releasing the last reference runs
    // _forget, which locks it.
    const auto connections = _connections;
    lock.unlock();
    for (const auto& weak : connections) {
        if (const auto connection = weak.lock()) {
            connection->Stop();
        }
    }
    lock.lock();
    _allClosed.wait(lock, [this] { return _connections.empty(); });
}

void Server::_onReadable() {
    const std::lock_guard lock(_accepting);
    if (!_listener) {
        return;
    }
    const auto again = [self = shared_from_this()] { self->_onReadable(); };
    // A client that could not be accepted keeps the socket readable, so waiting for that would
    // call back at once, again and again.
    _acceptWaiting() ? _listener->WhenReadable(again) : _loop.PostAfter(PAUSE_WHEN_OUT_OF_DESCRIPTORS, again);
}

/// False when some had to be left waiting.
bool Server::_acceptWaiting() {
    while (true) {
        FileDescriptor socket(::accept4(_listener->Descriptor().Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket) {
            return errno == EAGAIN;
        }
        if (IsPeerSameUser(socket)) {
            RunGuarded([&] { _serve(std::move(socket)); });
        }
    }
}

void Server::_serve(FileDescriptor socket) {
    auto made = std::make_unique<Connection>(_loop, std::move(socket), _openService);
    std::unique_lock lock(_mutex);
    const auto listed = _connections.emplace(_connections.end());
    const std::shared_ptr<Connection> connection(made.release(),
                                                 [self = shared_from_this(), listed](Connection* closed) {
                                                     // Deleted before it is struck off the list, so that
                                                     // Stop returns only after the destructor has
                                                     // finished.
                                                     delete closed;
                                                     self->_forget(listed);
                                                 });
    *listed = connection;
    // If nothing else keeps the connection after Start, it dies at the end of this method, and
    // _forget locks _mutex again.
    lock.unlock();
    connection->Start();
}

void Server::_forget(Connections::iterator closed) {
    std::unique_lock lock(_mutex);
    _connections.erase(closed);
    if (_connections.empty()) {
        _allClosed.notify_all();
        lock.unlock();
        // The allocator would keep what the busiest moment needed.
        ::malloc_trim(0);
    }
}

} // namespace Orvex::Host
