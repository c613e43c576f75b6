#pragma once

#include "base/Json.h"
#include "host/Home.h"
#include "host/StandIns/VersionedFile.h"

#include <memory>
#include <mutex>
#include <string>

namespace Orvex::Host {

/// What a stand-in remembers, shared by all the processes of a home. A state is a record with a JSON form and `==`.
/// Reading costs one system call until somebody changes it. State is not flushed to disk, so a file that a power cut
/// has damaged counts as new.
template <class State>
class StateFile {
public:
    StateFile(const Home& home, std::string_view name) : _file(home.StateFolder() / (FileNameFor(name) + ".state")) {}

    std::shared_ptr<const State> Read() {
        const std::lock_guard lock(_mutex);
        _refresh();
        return _state;
    }

    /// Lets `edit` change the state, with other threads and processes kept out. Answers whether it did; if not, nothing
    /// is written.
    bool Update(FunctionRef<void(State&)> edit) {
        const std::lock_guard lock(_mutex);
        const std::lock_guard processLock(_file);
        _refresh();
        auto state = *_state;
        edit(state);
        if (state == *_state) {
            return false;
        }
        _file.Write(SerializeJson(state, {.EnumsAsNames = true, .OmitNulls = true}));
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
    VersionedFile _file;
    std::shared_ptr<const State> _state = std::make_shared<const State>();
};

} // namespace Orvex::Host
