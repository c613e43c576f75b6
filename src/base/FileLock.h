#pragma once

#include "base/Files.h"

#include <filesystem>
#include <mutex>

namespace Orvex {

/// Excludes the threads and the processes that lock the same path. The kernel releases it when its holder dies.
/// Not re-entrant; use it through `std::lock_guard`.
class FileLock {
public:
    /// Creates the file when it is missing.
    explicit FileLock(std::filesystem::path path);

    void lock();
    bool try_lock();
    void unlock() noexcept;

private:
    bool _take(std::unique_lock<std::mutex> threadLock, int operation);

    std::filesystem::path _path;
    FileDescriptor _file;
    // The kernel's lock belongs to the descriptor, so it does not keep apart the threads that share one.
    std::mutex _threads;
};

} // namespace Orvex
