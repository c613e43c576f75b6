#pragma once

#include <memory>

namespace Orvex {

/// A handler that calls the member while its object lives, keeping it alive for the call, and does nothing afterwards.
template <class Object, class... Args>
auto BindWeak(std::weak_ptr<Object> object, void (Object::*member)(Args...)) {
    return [object = std::move(object), member](Args... args) {
        if (const auto alive = object.lock()) {
            (*alive.*member)(args...);
        }
    };
}

} // namespace Orvex
