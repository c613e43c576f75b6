#include "Orvex.Common/DependencyContainer/Container.h"

#include "base/Format.h"
#include "base/ScopeExit.h"

#include <boost/core/demangle.hpp>

#include <atomic>
#include <mutex>

namespace Orvex::Common::DependencyContainer {
namespace {

std::string ResolutionProblem(std::type_index type, std::string_view reason) {
    return Format("Could not resolve {}: {}", boost::core::demangle(type.name()), reason);
}

} // namespace

class Container::Entry {
public:
    Entry(Factory factory, Lifetime lifetime) : _factory(std::move(factory)), _lifetime(lifetime) {}

    Object Get(const Container& container) {
        if (_lifetime == Lifetime::Transient) {
            return _factory(container);
        }
        if (!_isBuilt) {
            _buildOnce(container);
        }
        return _object;
    }

private:
    void _buildOnce(const Container& container) {
        // Recursive, so that a class which needs itself fails instead of hanging.
        const std::lock_guard lock(_buildMutex);
        if (_isBuilt) {
            return;
        }
        if (std::exchange(_isBuilding, true)) {
            throw InvalidOperationException("it depends on itself");
        }
        const ScopeExit done([this] { _isBuilding = false; });
        _object = _factory(container);
        _isBuilt = true;
    }

    const Factory _factory;
    const Lifetime _lifetime;
    std::recursive_mutex _buildMutex;
    bool _isBuilding = false;
    std::atomic<bool> _isBuilt = false;
    Object _object;
};

bool Container::IsRegistered(std::type_index type) const {
    return _find(type) != nullptr;
}

void Container::Set(std::type_index type, Factory factory, Lifetime lifetime) {
    // Swapped, so that the earlier object's destructor runs outside the lock and may look services up.
    auto entry = std::make_shared<Entry>(std::move(factory), lifetime);
    const std::lock_guard lock(_mutex);
    _entries[type].swap(entry);
}

Container::Object Container::Resolve(std::type_index type) const {
    const auto entry = _find(type);
    if (!entry) {
        throw ResolutionFailedException(ResolutionProblem(type, "it is not registered"));
    }
    try {
        return entry->Get(*this);
    } catch (const std::exception& failure) {
        throw ResolutionFailedException(ResolutionProblem(type, failure.what()), std::current_exception());
    }
}

Container::Object Container::TryResolve(std::type_index type) const {
    const auto entry = _find(type);
    try {
        return entry ? entry->Get(*this) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<Container::Entry> Container::_find(std::type_index type) const {
    const std::shared_lock lock(_mutex);
    const auto entry = _entries.find(type);
    return entry != _entries.end() ? entry->second : nullptr;
}

} // namespace Orvex::Common::DependencyContainer
