#pragma once

#include "base/Exception.h"

#include <functional>
#include <memory>
#include <shared_mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Orvex::Common::DependencyContainer {

/// The type is not registered, or building it failed; the cause is the inner failure.
using ResolutionFailedException = ExceptionKind<"ResolutionFailedException">;

enum class Lifetime {
    /// Built at the first lookup, and kept.
    Process,
    /// Built for each lookup.
    Transient,
};

/// A map from type to factory. Any thread may use it.
class Container {
public:
    /// Points to an object of exactly the type under which it is registered.
    using Object = std::shared_ptr<void>;
    using Factory = std::function<Object(const Container&)>;

    bool IsRegistered(std::type_index type) const;

    /// Takes the place of an earlier entry, and lets go of the object that it kept.
    void Set(std::type_index type, Factory factory, Lifetime lifetime);

    Object Resolve(std::type_index type) const;

    /// Null in place of a resolution failure.
    Object TryResolve(std::type_index type) const;

    template <class T>
    std::shared_ptr<T> Resolve() const {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    /// Builds a T through its constructor with the most parameters. Each is a `std::shared_ptr` to a registered type;
    /// they are looked up in order.
    template <class T, std::size_t Count = 12>
    std::shared_ptr<T> Build() const {
        if constexpr (_takes<T>(std::make_index_sequence<Count>())) {
            return _construct<T>(std::make_index_sequence<Count>());
        } else {
            static_assert(Count > 0, "No constructor takes only services");
            return Build<T, Count - 1>();
        }
    }

private:
    class Entry;

    /// Becomes whichever service a constructor asks for in its place.
    template <std::size_t Position>
    struct Argument {
        const Container& Source;

        template <class Service>
        operator std::shared_ptr<Service>() const {
            return Source.Resolve<Service>();
        }
    };

    template <class T, std::size_t... Positions>
    static constexpr bool _takes(std::index_sequence<Positions...> /*unused*/) {
        return std::is_constructible_v<T, Argument<Positions>...>;
    }

    template <class T, std::size_t... Positions>
    std::shared_ptr<T> _construct(std::index_sequence<Positions...> /*unused*/) const {
        // Only braces fix the order in which arguments are evaluated, which rules `make_shared` out.
        return std::shared_ptr<T>(new T{Argument<Positions>{*this}...});
    }

    std::shared_ptr<Entry> _find(std::type_index type) const;

    mutable std::shared_mutex _mutex;
    std::unordered_map<std::type_index, std::shared_ptr<Entry>> _entries;
};

} // namespace Orvex::Common::DependencyContainer
