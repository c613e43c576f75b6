// A library for LD_PRELOAD. It stands between a program and the C library's file operations, and fails them as the
// test's `FaultPlan` says.

// The checked forms of these functions are inline, and could not be defined here.
#undef _FORTIFY_SOURCE

#include "FaultPlan.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using Orvex::Testing::Fault;
using Orvex::Testing::FaultPlan;

enum class Need { Disk, Room, RoomForBytes };
enum class Verdict { Pass, Halve, Fail };

FaultPlan* plan = nullptr;

[[gnu::constructor]] void MapPlan() {
    const int file = ::open(std::getenv(FaultPlan::VARIABLE), O_RDWR);
    void* memory = ::mmap(nullptr, sizeof(FaultPlan), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) {
        std::abort();
    }
    ::close(file);
    plan = static_cast<FaultPlan*>(memory);
}

bool CanStrike(Fault fault, Need need) {
    switch (fault) {
        case Fault::None: return false;
        case Fault::FullDisk: return need != Need::Disk;
        case Fault::ShortWrite: return need == Need::RoomForBytes;
        default: return true;
    }
}

Verdict Judge(const char* operation, const char* path, Need need) {
    const auto fault = plan ? plan->Kind.load() : Fault::None;
    if (!CanStrike(fault, need) || !std::string_view(path).starts_with(plan->Folder.data())) {
        return Verdict::Pass;
    }
    const int spared = plan->Spared--;
    const bool lasts = fault == Fault::DeadDisk || fault == Fault::FullDisk;
    if (spared > 0 || (spared < 0 && !lasts)) {
        return Verdict::Pass;
    }
    if (spared == 0) {
        std::snprintf(plan->Struck.data(), plan->Struck.size(), "%s %.900s", operation, path);
        if (need == Need::RoomForBytes && (fault == Fault::FullDisk || fault == Fault::ShortWrite)) {
            return Verdict::Halve;
        }
    }
    errno = fault == Fault::FullDisk ? ENOSPC : EIO;
    return Verdict::Fail;
}

Verdict Judge(const char* operation, int file, Need need) {
    if (!plan || !CanStrike(plan->Kind, need)) {
        return Verdict::Pass;
    }
    std::array<char, 32> link{};
    std::array<char, 1024> path{};
    std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", file);
    return ::readlink(link.data(), path.data(), path.size() - 1) > 0 ? Judge(operation, path.data(), need)
                                                                     : Verdict::Pass;
}

/// The function that this library hides: the C library's, or a sanitizer's.
template <class Result, class... Args>
Result CallHidden(const char* name, Args... args) {
    return reinterpret_cast<Result (*)(Args...)>(::dlsym(RTLD_NEXT, name))(args...);
}

template <class Result = int>
Result Attempt(const char* name, Need need, auto file, auto... args) {
    return Judge(name, file, need) == Verdict::Fail ? -1 : CallHidden<Result>(name, file, args...);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    const bool creates = (flags & O_CREAT) != 0;
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = creates ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    const bool isNew = creates && ::faccessat(AT_FDCWD, path, F_OK, 0) != 0;
    return Attempt("open", isNew ? Need::Room : Need::Disk, path, flags, mode);
}

ssize_t read(int file, void* bytes, size_t count) {
    return Attempt<ssize_t>("read", Need::Disk, file, bytes, count);
}

ssize_t write(int file, const void* bytes, size_t count) {
    const auto verdict = Judge("write", file, Need::RoomForBytes);
    const auto taken = verdict == Verdict::Halve ? (count + 1) / 2 : count;
    return verdict == Verdict::Fail ? -1 : CallHidden<ssize_t>("write", file, bytes, taken);
}

int fsync(int file) {
    return Attempt("fsync", Need::Room, file);
}

int flock(int file, int operation) noexcept {
    // Giving a lock up does not reach the disk.
    return operation == LOCK_UN ? CallHidden<int>("flock", file, operation)
                                : Attempt("flock", Need::Disk, file, operation);
}

int rename(const char* from, const char* to) noexcept {
    return Attempt("rename", Need::Room, from, to);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return Attempt("mkdir", Need::Room, path, mode);
}

int unlink(const char* path) noexcept {
    return Attempt("unlink", Need::Disk, path);
}

int access(const char* path, int how) noexcept {
    return Attempt("access", Need::Disk, path, how);
}

int stat(const char* path, struct stat* status) noexcept {
    return Attempt("stat", Need::Disk, path, status);
}

int lstat(const char* path, struct stat* status) noexcept {
    return Attempt("lstat", Need::Disk, path, status);
}

int fstat(int file, struct stat* status) noexcept {
    return Attempt("fstat", Need::Disk, file, status);
}

} // extern "C"
