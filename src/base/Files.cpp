#include "base/Files.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace Orvex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_PREFIX = ".replacing-";

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Repeats a system call that a signal interrupted.
auto Uninterrupted(const auto& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

FileDescriptor TryOpen(const fs::path& path, int flags, unsigned mode) {
    if (path.native().find('\0') != std::string::npos) {
        throw ArgumentException("A path cannot hold a null character");
    }
    return FileDescriptor(Uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); }));
}

void Flush(const FileDescriptor& file, const fs::path& path) {
    if (Uninterrupted([&] { return ::fsync(file.Get()); }) != 0) {
        ThrowFileError(errno, "flush", path);
    }
}

/// The name carries the process id, by which a later process can tell that the file is abandoned.
fs::path NewTemporaryPath(const fs::path& folder) {
    static std::atomic<std::uint64_t> count = 0;
    return folder / Format("{}{}-{}", TEMPORARY_PREFIX, ::getpid(), ++count);
}

/// A file of that name is the leftover of an earlier process with this id, and must not lend its permissions.
FileDescriptor CreateTemporary(const fs::path& path, unsigned mode) {
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL;
    auto file = TryOpen(path, FLAGS, mode);
    return file || errno != EEXIST || ::unlink(path.c_str()) != 0 ? std::move(file) : TryOpen(path, FLAGS, mode);
}

bool IsAbandoned(std::string_view name) {
    if (!name.starts_with(TEMPORARY_PREFIX)) {
        return false;
    }
    name.remove_prefix(TEMPORARY_PREFIX.size());
    const auto owner = ParseDigits<pid_t>(name.substr(0, name.find('-')));
    return owner && ::kill(*owner, 0) != 0 && errno == ESRCH;
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

void ThrowFileError(int error, std::string_view action, const fs::path& path) {
    const auto message = Format("Could not {} '{}': {}", action, path, std::generic_category().message(error));
    std::error_code ignored;
    switch (error) {
        case ENOENT:
            if (fs::is_directory(FolderOf(path), ignored)) {
                throw FileNotFoundException(message);
            }
            [[fallthrough]];
        case ENOTDIR: throw DirectoryNotFoundException(message);
        case EACCES:
        case EPERM:
        case EISDIR: throw UnauthorizedAccessException(message);
        case ENAMETOOLONG: throw ArgumentException(message);
        default: throw IOException(message);
    }
}

FileDescriptor OpenFile(const fs::path& path, int flags, unsigned mode) {
    auto file = TryOpen(path, flags, mode);
    if (!file) {
        ThrowFileError(errno, "open", path);
    }
    return file;
}

FileDescriptor OpenFileIfExists(const fs::path& path) {
    auto file = TryOpen(path, O_RDONLY, 0);
    if (!file && errno != ENOENT) {
        ThrowFileError(errno, "open", path);
    }
    return file;
}

std::string ReadAll(const FileDescriptor& file, const fs::path& path) {
    std::string content;
    std::array<char, 16384> block; // NOLINT(cppcoreguidelines-pro-type-member-init): read() fills it
    while (const auto count = Uninterrupted([&] { return ::read(file.Get(), block.data(), block.size()); })) {
        if (count < 0) {
            ThrowFileError(errno, "read", path);
        }
        content.append(block.data(), count);
    }
    return content;
}

void WriteAll(const FileDescriptor& file, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const auto count = Uninterrupted([&] { return ::write(file.Get(), content.data(), content.size()); });
        if (count < 0) {
            ThrowFileError(errno, "write", path);
        }
        content.remove_prefix(count);
    }
}

std::string ReadFile(const fs::path& path) {
    return ReadAll(OpenFile(path, O_RDONLY), path);
}

std::optional<std::string> ReadFileIfExists(const fs::path& path) {
    const auto file = OpenFileIfExists(path);
    return file ? std::optional(ReadAll(file, path)) : std::nullopt;
}

bool IsReadOnly(const fs::path& path) {
    constexpr auto WRITE = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    const auto status = fs::status(path, error);
    return !error && (status.permissions() & WRITE) == fs::perms::none;
}

void ReplaceFile(const fs::path& path, std::string_view content, ReplaceOptions options) {
    const auto folder = FolderOf(path);
    const auto temporaryPath = NewTemporaryPath(folder);
    const auto temporary = CreateTemporary(temporaryPath, options.Mode);
    if (!temporary) {
        ThrowFileError(errno, "replace", path);
    }

    bool isInPlace = false;
    const ScopeExit tidyUp([&] {
        if (!isInPlace) {
            ::unlink(temporaryPath.c_str());
        }
    });
    WriteAll(temporary, content, path);
    // Opened beforehand, so that as little as possible can fail once the new content has the name.
    const auto folderFile = options.Durable ? OpenFile(folder, O_RDONLY | O_DIRECTORY) : FileDescriptor();
    if (options.Durable) {
        Flush(temporary, path);
    }
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        ThrowFileError(errno, "replace", path);
    }
    isInPlace = true;
    if (options.Durable) {
        Flush(folderFile, path);
    }
}

void RemoveAbandonedTemporaryFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (IsAbandoned(entry->path().filename().native())) {
            ::unlink(entry->path().c_str());
        }
    }
}

} // namespace Orvex
