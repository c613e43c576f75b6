#pragma once

#include "host/Home.h"
#include "host/Machine/MachineDescription.h"
#include "host/Server/EventLoop.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Orvex::Host {

/// Follows machine.json, whether it is rewritten in place or replaced. A bad edit is reported once and otherwise
/// ignored. It must outlive the loop's threads.
class MachineWatcher {
public:
    /// The handlers are called one at a time.
    MachineWatcher(EventLoop& loop, Home home, std::function<void(MachineDescription)> onChange,
                   std::function<void(std::string_view problem)> onBadEdit);

    /// Reads the file now. On return its content has been taken in, by this thread or by another.
    void Refresh();

    /// On return, the edits that were finished before the call have been taken in.
    void CatchUp();

    /// No change is taken in afterwards.
    void Stop();

private:
    void _watch();
    void _followLink() const;
    void _read();
    bool _isMachineFile(const char* name) const;
    bool _drainEvents() const;

    EventLoop& _loop;
    const Home _home;
    const std::function<void(MachineDescription)> _onChange;
    const std::function<void(std::string_view)> _onBadEdit;
    EventLoop::Stream _events;

    std::mutex _mutex;
    std::optional<std::string> _lastText;
    bool _isStopped = false;
};

} // namespace Orvex::Host
