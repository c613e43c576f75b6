#include "Orvex.Common/DependencyContainer/DependencyManager.h"

#include <atomic>

namespace Orvex::Common::DependencyContainer {
namespace {

std::mutex syncRoot;
std::atomic<DependencyManager*> processInstance = nullptr;

} // namespace

DependencyManager::DependencyManager(CallerInfo creator, std::shared_ptr<DependencyContainer::Container> container)
    : _container(container ? std::move(container) : std::make_shared<DependencyContainer::Container>()),
      _creator(std::move(creator)) {}

DependencyManager& DependencyManager::Initialize(const CallerInfo& creator,
                                                 std::shared_ptr<DependencyContainer::Container> container) {
    const std::lock_guard lock(syncRoot);
    if (!IsInitialized()) {
        processInstance = new DependencyManager(creator, std::move(container));
    }
    return Instance();
}

bool DependencyManager::IsInitialized() {
    return processInstance != nullptr;
}

DependencyManager& DependencyManager::Instance() {
    if (!IsInitialized()) {
        throw InvalidOperationException("DependencyManager was referred before initialization.");
    }
    return *processInstance;
}

Event<InstanceOverrideInfoEventArgs>& DependencyManager::OnInstanceOverride() {
    static Event<InstanceOverrideInfoEventArgs> event;
    return event;
}

void DependencyManager::RegisterType(std::type_index interfaceType, Implementation implementation, Lifetime lifetime) {
    const std::lock_guard lock(_lock);
    if (!_container->IsRegistered(interfaceType)) {
        _container->Set(interfaceType, std::move(implementation.Factory), lifetime);
    }
}

void DependencyManager::RegisterInstance(std::type_index type, TypedInstance instance) {
    if (instance.Type != type || instance.Class != type) {
        throw ArgumentException("Provided instance does not match the type");
    }
    const auto give = [object = std::move(instance.Object)](const auto& /*container*/) { return object; };
    RegisterType(type, {type, give}, Lifetime::Process);
}

DependencyManager::Object DependencyManager::ResolveInstance(std::type_index type) const {
    return _container->Resolve(type);
}

void DependencyManager::_override(std::type_index interfaceType, Implementation implementation) {
    const std::lock_guard lock(_lock);
    _container->Set(interfaceType, std::move(implementation.Factory), Lifetime::Process);
    OnInstanceOverride().Raise({interfaceType, implementation.Type});
}

} // namespace Orvex::Common::DependencyContainer
