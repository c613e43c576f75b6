#include "host/Wire/UnixSocket.h"

#include "base/Format.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

namespace Orvex::Host {
namespace {

/// Calls `bind` or `connect`. A path that does not fit into an address is reached through a descriptor of its folder.
bool Attach(int (*operation)(int, const sockaddr*, socklen_t), const FileDescriptor& socket,
            const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    std::string name = path;
    FileDescriptor folder;
    if (name.size() >= sizeof address.sun_path) {
        folder = FileDescriptor(::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        name = Format("/proc/self/fd/{}/{}", folder.Get(), path.filename());
    }
    if (name.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    name.copy(address.sun_path, name.size());
    return TEMP_FAILURE_RETRY(operation(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address)) == 0;
}

bool WaitFor(const FileDescriptor& socket, short event, Deadline deadline) {
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{socket.Get(), event};
        if (::poll(&watched, 1, static_cast<int>(std::min<std::int64_t>(left.count(), INT32_MAX))) > 0) {
            return true;
        }
    }
}

} // namespace

FileDescriptor ListenOn(const std::filesystem::path& path) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket || !Attach(::bind, socket, path) || ::listen(socket.Get(), SOMAXCONN) != 0) {
        ThrowFileError(errno, "listen on", path);
    }
    return socket;
}

FileDescriptor ConnectTo(const std::filesystem::path& path, std::chrono::seconds patience) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) {
        return socket;
    }
    // Connecting waits while the listener's backlog is full.
    const timeval timeout{patience.count()};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return Attach(::connect, socket, path) && IsPeerSameUser(socket) ? std::move(socket) : FileDescriptor();
}

bool IsPeerSameUser(const FileDescriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

std::optional<std::size_t> SendSome(const FileDescriptor& socket, std::string_view bytes) {
    const auto sent = ::send(socket.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) {
        return sent;
    }
    return errno == EAGAIN ? std::optional<std::size_t>(0) : std::nullopt;
}

bool SendAll(const FileDescriptor& socket, std::string_view bytes, Deadline deadline) {
    do {
        const auto sent = SendSome(socket, bytes);
        if (!sent) {
            return false;
        }
        bytes.remove_prefix(*sent);
    } while (!bytes.empty() && WaitFor(socket, POLLOUT, deadline));
    return bytes.empty();
}

std::optional<std::string_view> ReceiveSome(const FileDescriptor& socket, std::span<char> buffer, Deadline deadline) {
    while (WaitFor(socket, POLLIN, deadline)) {
        const auto received = ::recv(socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received >= 0 || errno != EAGAIN) {
            return std::string_view(buffer.data(), std::max<ssize_t>(received, 0));
        }
    }
    return std::nullopt;
}

} // namespace Orvex::Host
