#pragma once

#include "base/Event.h"

#include <memory>

namespace Orvex {

/// An event that repeats another for as long as the relay lives. The source must outlive it.
template <class... Args>
class EventRelay {
public:
    explicit EventRelay(Event<Args...>& source)
        : _source(source), _token(source.Subscribe([event = _event](const Args&... args) { event->Raise(args...); })) {}
    EventRelay(const EventRelay&) = delete;
    EventRelay& operator=(const EventRelay&) = delete;
    ~EventRelay() { _source.Unsubscribe(_token); }

    Event<Args...>& Get() const { return *_event; }

private:
    // Shared with a raise that is under way when the relay ends.
    std::shared_ptr<Event<Args...>> _event = std::make_shared<Event<Args...>>();
    Event<Args...>& _source;
    EventToken _token;
};

} // namespace Orvex
