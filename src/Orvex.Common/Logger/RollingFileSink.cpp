/*
 * Appends log lines to a file named after the current period, and moves to a new file when the
 * period changes. `Write` first decides whether the file needs a look; a look works out the
 * period, measures the file and reopens it if the period is another or the file is gone. Opening a
 * file also removes the oldest ones beyond the retention limit. The mutex guards the descriptor,
 * the file's id and the size counters, and both public methods hold it for their work on these.
 */
#include "Orvex.Common/Logger/RollingFileSink.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Orvex::Common::Logger {
namespace {

namespace fs = std::filesystem;
using std::chrono::sys_seconds;

// Other processes grow the file unseen between two looks; these keep that far from the limit.
constexpr std::uint64_t MOST_BYTES_BETWEEN_LOOKS = std::uint64_t{64} * 1024;
// 1024 MiB less 64 MiB: from 960 MiB on, a look is due for each line.
constexpr std::uint64_t NEAR_THE_LIMIT = RollingFileSink::FILE_SIZE_LIMIT - std::uint64_t{64} * 1024 * 1024;

// Sequences 0 to 9, so names run from no suffix to `_009`.
constexpr unsigned MOST_FILES_TRIED = 10;

/// How much of yyyyMMddHHmm names a period.
std::size_t PeriodDigits(RollingInterval interval) {
    constexpr std::array<std::size_t, 6> DIGITS{0, 4, 6, 8, 10, 12};
    if (!IsEnumMember(interval)) {
        throw ArgumentOutOfRangeException(Format("{} is no rolling interval", interval));
    }
    // The enumerator's position is the index, so the table must keep the order of
    // `RollingInterval`: `Day` is at 3 and gives 8 digits.
    return DIGITS[static_cast<std::size_t>(interval)];
}

// Keeps the digits of the local time and cuts them to length: 2024-03-07T15:04:05 becomes
// 20240307150405, and with 8 digits 20240307.
std::string PeriodAt(sys_seconds second, std::size_t digits) {
    auto text = DateTimeOffset::Local(second).ToSortableString();
    std::erase_if(text, [](char c) { return !IsAsciiDigit(c); });
    return text.substr(0, digits);
}

} // namespace

RollingFileSink::RollingFileSink(const fs::path& path, RollingInterval interval,
                                 std::optional<std::int32_t> retainedFilesLimit)
    : _folder(path.parent_path()),
      _prefix(path.stem()),
      _extension(path.extension()),
      _periodDigits(PeriodDigits(interval)),
      _retainedFilesLimit(retainedFilesLimit) {}

void RollingFileSink::Write(Instant time, std::string_view line) {
    const auto second = floor<std::chrono::seconds>(time);
    const std::lock_guard lock(_mutex);
    if (_isLookDue(second)) {
        _lookAtFile(second);
    }
    // The size is an estimate between looks: what was measured plus what this process has written
    // since. A line that does not fit is dropped, though a shorter one after it may still go in.
    if (_file && _sizeAtLook + _writtenSinceLook + line.size() <= FILE_SIZE_LIMIT) {
        _writtenSinceLook += line.size();
        WriteAll(_file, line, _folder);
    }
}

void RollingFileSink::Close() {
    const std::lock_guard lock(_mutex);
    _file = FileDescriptor();
    // Makes the next `Write` look again, and as no file is open then, that look opens one.
    _lastLook.reset();
}

bool RollingFileSink::_isLookDue(sys_seconds second) const {
    // An absent `_lastLook` differs from any second, so the first line always looks. Without an
    // open file the size conditions do not count, so a failed open is tried again once a second
    // and not for each line.
    return second != _lastLook ||
           (_file && (_writtenSinceLook > MOST_BYTES_BETWEEN_LOOKS || _sizeAtLook >= NEAR_THE_LIMIT));
}

void RollingFileSink::_lookAtFile(sys_seconds second) {
    const auto period = second == _lastLook ? _fileId.Period : PeriodAt(second, _periodDigits);
    _lastLook = second;
    // A new period goes straight to `_open`, which measures the new file itself. With `Infinite`
    // the period is empty from the start, and the missing file is what leads to the first open.
    if (period != _fileId.Period || !_measure()) {
        _open(period);
    }
}

/// False when no file is open, or somebody has removed it.
bool RollingFileSink::_measure() {
    struct stat status{};
    // A file that was unlinked while open can still be written to but has no links left, and its
    // lines would be lost with the descriptor.
    const bool isThere = _file && ::fstat(_file.Get(), &status) == 0 && status.st_nlink > 0;
    _sizeAtLook = status.st_size;
    _writtenSinceLook = 0;
    return isThere;
}

// Goes on to the next sequence when a name cannot be opened, for example because another user owns
// the file. If all ten fail, `_file` stays empty and lines are dropped until a later look
// succeeds.
void RollingFileSink::_open(const std::string& period) {
    for (_fileId = {period}; _fileId.Sequence < MOST_FILES_TRIED; ++_fileId.Sequence) {
        _file = FileDescriptor(::open(_pathOf(_fileId).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
        if (_file) {
            _measure();
            _removeOldFiles();
            return;
        }
    }
}

/// Spares the open file and all later ones: a process whose line is a moment late must not take the new day's file.
void RollingFileSink::_removeOldFiles() const {
    if (!_retainedFilesLimit) {
        return;
    }
    std::vector<FileId> files;
    std::error_code error;
    // On an error the iterator becomes the end iterator, so the loop stops and the files found so
    // far are still handled.
    for (fs::directory_iterator entry(_folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (auto id = _idOf(entry->path().filename().native())) {
            files.push_back(std::move(*id));
        }
    }
    // Newest first, so the oldest is at the back, where it is cheap to take off. With a limit of
    // 31 and 33 files, the last two go.
    std::ranges::sort(files, std::greater());
    for (; std::ssize(files) > std::max(*_retainedFilesLimit, 0) && files.back() < _fileId; files.pop_back()) {
        ::unlink(_pathOf(files.back()).c_str());
    }
}

fs::path RollingFileSink::_pathOf(const FileId& id) const {
    return _folder / (_prefix + id.Period + (id.Sequence > 0 ? Format("_{:03}", id.Sequence) : "") + _extension);
}

/// Absent for a name that `_pathOf` would not give.
std::optional<RollingFileSink::FileId> RollingFileSink::_idOf(std::string_view fileName) const {
    if (!fileName.starts_with(_prefix)) {
        return std::nullopt;
    }
    // `20240307_002.log` gives 20240307, 002 and log. Without a sequence the second piece is the
    // extension, which is no number and counts as 0.
    const auto pieces = Split(fileName.substr(_prefix.size()), "_.");
    if (pieces.size() < 2 || pieces[0].size() != _periodDigits || !std::ranges::all_of(pieces[0], IsAsciiDigit)) {
        return std::nullopt;
    }
    const FileId id{std::string(pieces[0]), ParseDigits<unsigned>(pieces[1]).value_or(0)};
    // Building the name again rejects near misses such as `20240307_2.log`, whose sequence would
    // be written `_002`, so foreign files are not deleted.
    return _pathOf(id).filename() == fileName ? std::optional(id) : std::nullopt;
}

} // namespace Orvex::Common::Logger
