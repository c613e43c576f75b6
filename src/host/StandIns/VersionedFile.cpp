/*
 * Reads and writes a versioned text in place, behind a fixed header. `_seen` is the header of the
 * last text read or written: reading compares the file's header with it, and writing uses it to
 * find room that does not touch the current text.
 */
#include "host/StandIns/VersionedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Orvex::Host {

std::optional<std::string> VersionedFile::ReadIfChanged() {
    if (!_file) {
        _file = OpenFileIfExists(_path);
    }
    if (!_file) {
        // A missing file holds the empty text, which is the one that this object starts from.
        return std::nullopt;
    }
    // Readers take no lock: a text is only overwritten once the header has moved on, and then it is read again.
    std::optional<std::string> text;
    auto seen = _seen;
    for (auto header = _readHeader(); header != seen; header = _readHeader()) {
        _seek(header.Offset);
        // Remains of an older text may follow this one, so the rest is cut off.
        text = ReadAll(_file, _path).substr(0, header.Size);
        seen = header;
    }
    if (text) {
        _seen = seen;
        // A text shorter than its header promises was not fully stored.
        _isDamaged = text->size() != seen.Size || text->empty();
    }
    return text && _isDamaged ? "" : std::move(text);
}

void VersionedFile::lock() {
    if (!_isWritable) {
        // The file may have been opened by a read, so the first lock opens it again for writing.
        _file = OpenFile(_path, O_RDWR | O_CREAT);
        _isWritable = true;
    }
    while (::flock(_file.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            ThrowFileError(errno, "lock", _path);
        }
    }
}

void VersionedFile::unlock() noexcept {
    ::flock(_file.Get(), LOCK_UN);
}

void VersionedFile::Write(std::string_view text) {
    Header header{_seen.Version + 1, sizeof(Header), static_cast<std::uint32_t>(text.size())};
    // Goes to the front if the text fits before the current one, else behind it. With 100 bytes at
    // 16, a text of 50 goes to 116; the next, of 80, ends at 96 and returns to 16. A damaged text
    // needs no sparing.
    if (!_isDamaged && header.Offset + header.Size > _seen.Offset) {
        header.Offset = std::max(header.Offset, _seen.Offset + _seen.Size);
    }
    _writeAt(header.Offset, text);
    _writeAt(0, {reinterpret_cast<const char*>(&header), sizeof(header)});
    _seen = header;
    _isDamaged = false;
}

VersionedFile::Header VersionedFile::_readHeader() const {
    Header header;
    // An empty file leaves the header at its zeros, which equals the initial `_seen`.
    if (_file && ::pread(_file.Get(), &header, sizeof(header), 0) < 0) {
        ThrowFileError(errno, "read", _path);
    }
    return header;
}

void VersionedFile::_writeAt(std::size_t offset, std::string_view bytes) const {
    _seek(offset);
    WriteAll(_file, bytes, _path);
}

void VersionedFile::_seek(std::size_t offset) const {
    if (::lseek(_file.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) {
        ThrowFileError(errno, "seek in", _path);
    }
}

} // namespace Orvex::Host
