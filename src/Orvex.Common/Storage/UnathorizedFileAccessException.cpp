/*
 * Builds the message of a denied access from the file's name, read-only state and timestamps, and
 * takes the error code from the wrapped cause. The message is put together before the base class
 * exists, which is why `_createMessage` is static.
 */
#include "Orvex.Common/Storage/UnathorizedFileAccessException.h"

#include "base/DateTimeOffset.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace Orvex::Common::Storage {
namespace {

// Works in whole seconds; the nanoseconds of the timestamp are dropped.
std::string UniversalTimeText(const statx_timestamp& time) {
    return ReplaceAll(DateTimeOffset{Instant(std::chrono::seconds(time.tv_sec))}.ToSortableString(), "T", " ");
}

} // namespace

UnathorizedFileAccessException::UnathorizedFileAccessException(std::exception_ptr other,
                                                               const std::string& fallbackMessage,
                                                               const std::optional<std::filesystem::path>& path)
    : ExceptionKind(_createMessage(path, fallbackMessage), std::move(other)) {}

// Without a cause, the code is the one that this kind of exception has by itself.
std::int32_t UnathorizedFileAccessException::HResult() const {
    return InnerException() ? HResultOf(*InnerException()) : ExceptionKind::HResult();
}

std::string UnathorizedFileAccessException::_createMessage(const std::optional<std::filesystem::path>& filePath,
                                                           const std::string& fallbackMessage) {
    struct statx file{};
    // No path, or a failed `statx`, ends in the fallback, so describing the file does not replace
    // the original error with a new one.
    if (!filePath || ::statx(AT_FDCWD, filePath->c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &file) != 0) {
        return fallbackMessage;
    }
    // Not every file system remembers when a file was made.
    const auto& created = (file.stx_mask & STATX_BTIME) != 0 ? file.stx_btime : file.stx_mtime;
    return Format("Access to {} denied {}Created: {} Modified: {}", filePath->filename(),
                  IsReadOnly(*filePath) ? "File is read only " : "", UniversalTimeText(created),
                  UniversalTimeText(file.stx_mtime));
}

} // namespace Orvex::Common::Storage
