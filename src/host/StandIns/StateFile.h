#pragma once

#include "base/FileLock.h"
#include "base/Json.h"
#include "host/Home.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Orvex::Host {

/// A file of the state folder that tells cheaply whether anyone has replaced it.
class ReplaceableFile {
public:
    ReplaceableFile(const Home& home, std::string_view name);

    /// The content, unless it is the one that this object saw last. A missing file is empty.
    std::optional<std::string> ReadIfChanged();

    // To be called while holding a lock on `LockPath()`.
    void Replace(std::string_view content);
    std::filesystem::path LockPath() const;

private:
    std::filesystem::path _path;
    // Kept open: the file that was seen last has no name left exactly when it has been replaced or removed.
    FileDescriptor _seen;
};

/// What a stand-in remembers, shared by all the processes of a home. A state is a record with a JSON form and `==`.
/// Reading costs one system call until somebody changes it. State is not flushed to disk, so a file that a power cut
/// has damaged counts as new.
template <class State>
class StateFile {
public:
    StateFile(const Home& home, std::string_view name) : _file(home, name) {}

    std::shared_ptr<const State> Read() {
        const std::lock_guard lock(_mutex);
        _refresh();
        return _state;
    }

    /// Lets `edit` change the state, with other threads and processes kept out. Answers whether it did; if not, nothing
    /// is written.
    bool Update(FunctionRef<void(State&)> edit) {
        const std::lock_guard lock(_mutex);
        FileLock fileLock(_file.LockPath());
        const std::lock_guard processLock(fileLock);
        _refresh();
        auto state = *_state;
        edit(state);
        if (state == *_state) {
            return false;
        }
        _file.Replace(SerializeJson(state, {.EnumsAsNames = true, .OmitNulls = true}));
        _state = std::make_shared<const State>(std::move(state));
        return true;
    }

private:
    void _refresh() {
        if (const auto content = _file.ReadIfChanged()) {
            _state = std::make_shared<const State>(_parse(*content));
        }
    }

    static State _parse(const std::string& content) {
        try {
            return content.empty() ? State() : DeserializeJson<State>(content);
        } catch (const JsonException&) {
            return {};
        }
    }

    std::mutex _mutex;
    ReplaceableFile _file;
    std::shared_ptr<const State> _state = std::make_shared<const State>();
};

} // namespace Orvex::Host
