#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Failures are FileNotFoundException, DirectoryNotFoundException, UnauthorizedAccessException, ArgumentException for a
// path that cannot be one, and otherwise IOException. Their messages quote the path in apostrophes.
namespace Orvex {

/// Owns an open file or socket.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor();

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

/// Raises the failure that an `errno` value stands for: "Could not <action> '<path>': <reason>".
[[noreturn]] void ThrowFileError(int error, std::string_view action, const std::filesystem::path& path);

/// `open(2)`, closed on exec.
FileDescriptor OpenFile(const std::filesystem::path& path, int flags, unsigned mode = 0644);

/// Opens for reading; holds nothing when there is no such file.
FileDescriptor OpenFileIfExists(const std::filesystem::path& path);

// The path only names the file in a failure.
std::string ReadAll(const FileDescriptor& file, const std::filesystem::path& path);
void WriteAll(const FileDescriptor& file, std::string_view content, const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

/// Whether the file is there and gives nobody permission to write. Neither root nor `ReplaceFile` would notice.
bool IsReadOnly(const std::filesystem::path& path);

struct ReplaceOptions {
    /// Whether the new content survives a power cut once the call has returned.
    bool Durable = true;
    unsigned Mode = 0644;
};

/// Gives a file new content. Whenever the process or the disk fails, readers find the old content or the new, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view content, ReplaceOptions options = {});

/// Removes what processes that were killed inside `ReplaceFile` left in the folder. Never fails.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& folder);

} // namespace Orvex
