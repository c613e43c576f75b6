#pragma once

#include "Orvex.Common/Logger/ILogSink.h"
#include "Orvex.Common/Logger/RollingInterval.h"
#include "base/Files.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace Orvex::Common::Logger {

/// A log file for each period, which any number of processes share.
///
/// A line is one `write` on a descriptor that appends, so the kernel keeps lines whole and no lock between processes
/// is needed. The period and the file's size are looked at once a second, and for each line only near the size limit.
class RollingFileSink final : public ILogSink {
public:
    /// Lines that would take a file past this size are dropped until the next period.
    static constexpr std::uint64_t FILE_SIZE_LIMIT = 1'073'741'824;

    /// The period's date goes before the extension of `path`. No file is opened before the first line.
    RollingFileSink(const std::filesystem::path& path, RollingInterval interval,
                    std::optional<std::int32_t> retainedFilesLimit);

    void Write(Instant time, std::string_view line) override;
    void Close() override;

private:
    /// What tells the files of one log apart; it sorts from the oldest to the newest.
    struct FileId {
        std::string Period;
        unsigned Sequence = 0;

        auto operator<=>(const FileId&) const = default;
    };

    bool _isLookDue(std::chrono::sys_seconds second) const;
    void _lookAtFile(std::chrono::sys_seconds second);
    bool _measure();
    void _open(const std::string& period);
    void _removeOldFiles() const;

    std::filesystem::path _pathOf(const FileId& id) const;
    std::optional<FileId> _idOf(std::string_view fileName) const;

    const std::filesystem::path _folder;
    const std::string _prefix;
    const std::string _extension;
    const std::size_t _periodDigits;
    const std::optional<std::int32_t> _retainedFilesLimit;

    std::mutex _mutex;
    FileDescriptor _file;
    FileId _fileId;
    std::optional<std::chrono::sys_seconds> _lastLook;
    std::uint64_t _sizeAtLook = 0;
    std::uint64_t _writtenSinceLook = 0;
};

} // namespace Orvex::Common::Logger
