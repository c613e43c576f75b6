#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvex {

enum class EventToken : std::uint64_t {};

/// A list of handlers that any thread may change or raise.
///
/// A raise calls the handlers that were subscribed when it began, in order, on the raising thread, and lets their
/// failures through. A handler may therefore still run after `Unsubscribe` has returned: unless its object lives as
/// long as the process, it holds what it needs by `shared_ptr` or `weak_ptr`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    EventToken Subscribe(Handler handler) {
        const std::lock_guard lock(_mutex);
        const EventToken token{++_lastToken};
        _change([&](Handlers& handlers) { handlers.emplace_back(token, std::move(handler)); });
        return token;
    }

    void Unsubscribe(EventToken token) {
        // Released after the lock: a handler may own the last reference to something that unsubscribes in turn.
        std::shared_ptr<const Handlers> previous;
        const std::lock_guard lock(_mutex);
        previous = _handlers;
        _change([&](Handlers& handlers) {
            std::erase_if(handlers, [&](const auto& entry) { return entry.first == token; });
        });
    }

    void Raise(const Args&... args) const {
        if (const auto handlers = _current()) {
            for (const auto& entry : *handlers) {
                entry.second(args...);
            }
        }
    }

    bool HasSubscribers() const {
        const auto handlers = _current();
        return handlers && !handlers->empty();
    }

private:
    using Handlers = std::vector<std::pair<EventToken, Handler>>;

    std::shared_ptr<const Handlers> _current() const {
        const std::lock_guard lock(_mutex);
        return _handlers;
    }

    void _change(const auto& edit) {
        auto handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
        edit(*handlers);
        _handlers = std::move(handlers);
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Handlers> _handlers;
    std::uint64_t _lastToken = 0;
};

} // namespace Orvex
