#pragma once

#include "base/Files.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

// Unix stream sockets. Their paths may be longer than a socket address.
namespace Orvex::Host {

using Deadline = std::chrono::steady_clock::time_point;

/// A listening socket that never blocks. Nothing may be at `path` yet.
FileDescriptor ListenOn(const std::filesystem::path& path);

/// Holds nothing when no process of this user accepts connections there.
FileDescriptor ConnectTo(const std::filesystem::path& path, std::chrono::seconds patience);

bool IsPeerSameUser(const FileDescriptor& socket);

/// How many bytes the socket took without waiting; absent when the peer is gone.
std::optional<std::size_t> SendSome(const FileDescriptor& socket, std::string_view bytes);

/// False when the peer is gone or the time is up.
bool SendAll(const FileDescriptor& socket, std::string_view bytes, Deadline deadline);

/// What has arrived, in `buffer`. Empty when the peer is gone, absent when the time is up.
std::optional<std::string_view> ReceiveSome(const FileDescriptor& socket, std::span<char> buffer, Deadline deadline);

} // namespace Orvex::Host
