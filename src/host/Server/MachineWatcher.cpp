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
FileDescriptor WatchFolderOf(const std::filesystem::path& file) {
    FileDescriptor events(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    for (const auto& name : {file, std::filesystem::weakly_canonical(file)}) {
        if (!events ||
            ::inotify_add_watch(events.Get(), name.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
            ThrowFileError(errno, "watch", name);
        }
    }
    return events;
}

} // namespace

MachineWatcher::MachineWatcher(EventLoop& loop, Home home, std::function<void(MachineDescription)> onChange,
                               std::function<void(std::string_view)> onBadEdit)
    : _loop(loop),
      _home(std::move(home)),
      _onChange(std::move(onChange)),
      _onBadEdit(std::move(onBadEdit)),
      _events(loop, WatchFolderOf(_home.MachineFile())) {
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

void MachineWatcher::_read() {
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
    for (ssize_t size = 0; (size = ::read(_events.Descriptor().Get(), buffer.data(), buffer.size())) > 0;) {
        inotify_event event{};
        for (const char* next = buffer.data(); next < buffer.data() + size; next += sizeof event + event.len) {
            std::memcpy(&event, next, sizeof event);
            // An event without a name says that others were lost.
            isConcerned |= event.len == 0 || _isMachineFile(next + sizeof event);
        }
    }
    return isConcerned;
}

} // namespace Orvex::Host
