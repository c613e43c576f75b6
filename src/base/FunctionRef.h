#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Orvex {

template <class Signature>
class FunctionRef;

/// A callable that is lent for the length of one call: a parameter type that, unlike `std::function`, never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
        requires(!std::is_same_v<Callable, FunctionRef> && std::is_invocable_r_v<Result, const Callable&, Args...>)
    FunctionRef(const Callable& callable)
        : _callable(std::addressof(callable)), _call([](const void* target, Args... args) {
              return static_cast<Result>((*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_call)(const void*, Args...);
};

} // namespace Orvex
