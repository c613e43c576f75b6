#pragma once

#include "Orvex.Common/DependencyContainer/Container.h"
#include "base/Interface.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Orvex::Common::DependencyContainer {

/// A class, as what is built for an interface.
struct Implementation {
    std::type_index Type;
    Container::Factory Factory;

    template <class TInterface, class TInstance>
    static Implementation Of() {
        return {typeid(TInstance),
                [](const Container& container) { return std::shared_ptr<TInterface>(container.Build<TInstance>()); }};
    }

    /// Gives the same object to every lookup.
    template <class T>
    static Implementation Holding(std::shared_ptr<T> object) {
        return {typeid(T),
                [object = Container::Object(std::move(object))](const Container& /*unused*/) { return object; }};
    }
};

/// An object whose type is known only at run time.
struct TypedInstance {
    template <class T>
    TypedInstance(std::shared_ptr<T> object) : Type(typeid(T)), Class(ClassOf(object)), Object(std::move(object)) {}

    /// What `Object` points to.
    std::type_index Type;
    /// The object's own class, which differs from `Type` when the object is of a class derived from it.
    std::type_index Class;
    Container::Object Object;

private:
    template <class T>
    static std::type_index ClassOf(const std::shared_ptr<T>& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (object) {
                return typeid(*object);
            }
        }
        return typeid(T);
    }
};

/// Registers and looks up services. The first registration of a type wins; later ones are ignored.
class IDependencyManager : public Interface {
public:
    virtual void RegisterType(std::type_index interfaceType, Implementation implementation, Lifetime lifetime) = 0;

    /// Raises `ArgumentException` unless the instance's own class is exactly this type.
    virtual void RegisterInstance(std::type_index type, TypedInstance instance) = 0;

    virtual Container::Object ResolveInstance(std::type_index type) const = 0;

    template <class TInterface, class TInstance = TInterface>
    void RegisterType(Lifetime lifetime = Lifetime::Process) {
        RegisterType(typeid(TInterface), Implementation::Of<TInterface, TInstance>(), lifetime);
    }

    /// Holds any object that is a T, of whichever class derived from it.
    template <class T>
    void RegisterInstance(std::type_identity_t<std::shared_ptr<T>> instance) {
        RegisterType(typeid(T), Implementation::Holding<T>(std::move(instance)), Lifetime::Process);
    }

    /// For a class that is not to be built through its constructor with the most parameters.
    template <class T>
    void RegisterFactory(std::function<std::shared_ptr<T>()> build) {
        RegisterType(typeid(T),
                     {typeid(T), [build = std::move(build)](const Container& /*unused*/) { return build(); }},
                     Lifetime::Process);
    }

    template <class T>
    std::shared_ptr<T> ResolveInstance() const {
        return std::static_pointer_cast<T>(ResolveInstance(typeid(T)));
    }
};

} // namespace Orvex::Common::DependencyContainer
