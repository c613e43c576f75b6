#include "host/Server/MachineWatcher.h"

#include "host/Machine/MachineFile.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Orvex::Host {
namespace {

/// Watches the folder, because a watch on the file would stay with the one that an editor has replaced.
bool WatchFolderOf(const std::filesystem::path& file, const FileDescriptor& events) {
    return ::inotify_add_watch(events.Get(), file.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) >= 0;
}

FileDescriptor EventsOf(const std::filesystem::path& file) {
    FileDescriptor events(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!events || !WatchFolderOf(file, events)) {
        ThrowFileError(errno, "watch", file);
    }
    return events;
}

/// A file that has just been created is still being written, whereas a link is whole from the start.
bool IsFinished(const inotify_event& event, const std::filesystem::path& file) {
    std::error_code ignored;
    return (event.mask & IN_CREATE) == 0 || std::filesystem::is_symlink(file, ignored);
}

} // namespace

MachineWatcher::MachineWatcher(EventLoop& loop, Home home, std::function<void(MachineDescription)> onChange,
                               std::function<void(std::string_view)> onBadEdit)
    : _loop(loop),
      _home(std::move(home)),
      _onChange(std::move(onChange)),
      _onBadEdit(std::move(onBadEdit)),
      _events(loop, EventsOf(_home.MachineFile())) {
    _followLink();
    _watch();
}

void MachineWatcher::Refresh() {
    const std::lock_guard lock(_mutex);
    _read();
}

void MachineWatcher::CatchUp() {
    const std::lock_guard lock(_mutex);
    if (_drainEvents()) {
        _read();
    }
}

void MachineWatcher::_followLink() const {
    // A link that leads nowhere is reported when it is read.
    std::error_code ignored;
    WatchFolderOf(std::filesystem::weakly_canonical(_home.MachineFile(), ignored), _events.Descriptor());
}

void MachineWatcher::_read() {
    _followLink();
    try {
        const auto text = ReadMachineFile(_home);
        if (!_isStopped && std::exchange(_lastText, text) != text) {
            _onChange(MachineDescription::Parse(text));
        }
    } catch (const BadMachineException& failure) {
        _onBadEdit(failure.what());
    }
}

void MachineWatcher::Stop() {
    const std::lock_guard lock(_mutex);
    _isStopped = true;
}

void MachineWatcher::_watch() {
    _events.WhenReadable([this] {
        _loop.RunBlocking([this] { CatchUp(); });
        _watch();
    });
}

bool MachineWatcher::_isMachineFile(const char* name) const {
    std::error_code ignored;
    const auto path = _home.MachineFile();
    return path.filename() == name || std::filesystem::weakly_canonical(path, ignored).filename() == name;
}

/// Whether any of them may concern machine.json.
bool MachineWatcher::_drainEvents() const {
    bool isConcerned = false;
    std::array<char, 4096> buffer;
    // Read under the lock, so that no caller of `CatchUp` returns while another holds the events that it waits for. The
    // descriptor does not block.
    // NOLINTNEXTLINE(clang-analyzer-unix.BlockInCriticalSection)
    for (ssize_t size = 0; (size = ::read(_events.Descriptor().Get(), buffer.data(), buffer.size())) > 0;) {
        inotify_event event{};
        for (const char* next = buffer.data(); next < buffer.data() + size; next += sizeof event + event.len) {
            std::memcpy(&event, next, sizeof event);
            // An event without a name says that others were lost.
            isConcerned |= event.len == 0 || (_isMachineFile(next + sizeof event) &&
                                              IsFinished(event, _home.Root() / (next + sizeof event)));
        }
    }
    return isConcerned;
}

} // namespace Orvex::Host
