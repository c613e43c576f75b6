#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "Orvex.Common/DependencyContainer/IDependencyManager.h"
#include "base/Event.h"

#include <memory>
#include <mutex>

namespace Orvex::Common::DependencyContainer {

struct InstanceOverrideInfoEventArgs {
    std::type_index InterfaceType;
    std::type_index InstanceType;
};

/// The process's one service container, and a static facade over it. Nothing in it is destroyed when the process ends.
class DependencyManager final : public IDependencyManager {
public:
    using Object = DependencyContainer::Container::Object;

    /// The first call makes the instance; later calls change nothing.
    static DependencyManager& Initialize(const CallerInfo& creator,
                                         std::shared_ptr<DependencyContainer::Container> container = nullptr);

    static bool IsInitialized();

    /// Like every static operation below, raises `InvalidOperationException` before `Initialize`.
    static DependencyManager& Instance();

    static bool IsRegistered(std::type_index type) { return Instance().Container().IsRegistered(type); }
    static Object Resolve(std::type_index type) { return Instance().ResolveInstance(type); }
    static Object TryResolve(std::type_index type) { return Instance().Container().TryResolve(type); }

    static void Register(std::type_index type, TypedInstance instance) {
        Instance().RegisterInstance(type, std::move(instance));
    }

    static void Register(std::type_index interfaceType, Implementation implementation) {
        Instance().RegisterType(interfaceType, std::move(implementation), Lifetime::Process);
    }

    template <class T>
    static bool IsRegistered() {
        return IsRegistered(typeid(T));
    }

    template <class TInterface, class TInstance = TInterface>
    static void Register(Lifetime lifetime = Lifetime::Process) {
        Instance().RegisterType<TInterface, TInstance>(lifetime);
    }

    template <class T>
    static void Register(std::type_identity_t<std::shared_ptr<T>> instance) {
        Instance().RegisterInstance<T>(std::move(instance));
    }

    template <class TInterface, class TInstance = TInterface>
    static std::shared_ptr<TInterface> RegisterAndResolve() {
        Register<TInterface, TInstance>();
        return Resolve<TInterface>();
    }

    /// Answers the given instance, also when an earlier registration stays.
    template <class T>
    static std::shared_ptr<T> RegisterAndResolve(std::type_identity_t<std::shared_ptr<T>> instance) {
        Register<T>(instance);
        return instance;
    }

    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Instance().ResolveInstance<T>();
    }

    /// Null in place of a resolution failure.
    template <class T>
    static std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(TryResolve(typeid(T)));
    }

    template <class TInterface, class TInstance>
    static void Override() {
        Instance().OverrideInstance<TInterface, TInstance>();
    }

    /// Raised while registrations are locked out: a subscriber may look services up, but not register any.
    static Event<InstanceOverrideInfoEventArgs>& OnInstanceOverride();

    using IDependencyManager::RegisterInstance;
    using IDependencyManager::RegisterType;
    using IDependencyManager::ResolveInstance;

    void RegisterType(std::type_index interfaceType, Implementation implementation, Lifetime lifetime) override;
    void RegisterInstance(std::type_index type, TypedInstance instance) override;
    Object ResolveInstance(std::type_index type) const override;

    /// Changes what later lookups answer. Services that were built before keep the object that they were given.
    template <class TInterface, class TInstance>
    void OverrideInstance() {
        _override(typeid(TInterface), Implementation::Of<TInterface, TInstance>());
    }

    DependencyContainer::Container& Container() const { return *_container; }
    const CallerInfo& Creator() const { return _creator; }

private:
    DependencyManager(CallerInfo creator, std::shared_ptr<DependencyContainer::Container> container);

    void _override(std::type_index interfaceType, Implementation implementation);

    std::mutex _lock;
    std::shared_ptr<DependencyContainer::Container> _container;
    CallerInfo _creator;
};

} // namespace Orvex::Common::DependencyContainer

namespace Orvex {
using Common::DependencyContainer::DependencyManager;
}
