#pragma once

#include "base/Files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Orvex::Host {

/// A small text that processes share, cheap to check and to change, and whole whenever its writer is killed.
///
/// The file starts with a header that says where the text lies. A new text is put beside the old one, and then one
/// write of the header makes it count. Renaming a new file into place would do too, but a journalling file system
/// answers that by writing to the disk. For one thread at a time.
class VersionedFile {
public:
    explicit VersionedFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The text, unless it is the one that this object saw last. That of a missing or damaged file is empty.
    std::optional<std::string> ReadIfChanged();

    /// Keeps other writers out, and creates the file when it is missing.
    void lock();
    void unlock() noexcept;

    /// To be called under the lock, after `ReadIfChanged`.
    void Write(std::string_view text);

private:
    struct Header {
        std::uint64_t Version = 0;
        std::uint32_t Offset = 0;
        std::uint32_t Size = 0;

        bool operator==(const Header&) const = default;
    };

    Header _readHeader() const;
    void _writeAt(std::size_t offset, std::string_view bytes) const;
    void _seek(std::size_t offset) const;

    std::filesystem::path _path;
    FileDescriptor _file;
    bool _isWritable = false;
    Header _seen;
    bool _isDamaged = false;
};

} // namespace Orvex::Host
