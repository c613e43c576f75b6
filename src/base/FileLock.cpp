#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace Orvex {

FileLock::FileLock(std::filesystem::path path)
    : _path(std::move(path)), _file(OpenFile(_path, O_RDONLY | O_CREAT, 0600)) {}

void FileLock::lock() {
    _take(std::unique_lock(_threads), LOCK_EX);
}

bool FileLock::try_lock() {
    std::unique_lock threadLock(_threads, std::try_to_lock);
    return threadLock && _take(std::move(threadLock), LOCK_EX | LOCK_NB);
}

void FileLock::unlock() noexcept {
    ::flock(_file.Get(), LOCK_UN);
    _threads.unlock();
}

bool FileLock::_take(std::unique_lock<std::mutex> threadLock, int operation) {
    while (::flock(_file.Get(), operation) != 0) {
        if (errno == EWOULDBLOCK) {
            return false;
        }
        if (errno != EINTR) {
            ThrowFileError(errno, "lock", _path);
        }
    }
    threadLock.release();
    return true;
}

} // namespace Orvex
