#include "host/StandIns/DeviceEnumeration.h"

#include "base/BindWeak.h"
#include "base/Format.h"
#include "base/UnhandledFailure.h"
#include "host/StandIns/DeviceTree.h"

#include <algorithm>
#include <atomic>

namespace Orvex::Host {
namespace {

using Platform::DeviceInformationKind;
using Platform::DevicePropertyKeys;
using Platform::DeviceRecord;

/// The tree of the current description, built when it is first asked for.
class CurrentTree {
public:
    explicit CurrentTree(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::shared_ptr<const DeviceTree> Get() {
        const std::lock_guard lock(_mutex);
        if (auto description = _machine->Description(); description != _description) {
            _tree = std::make_shared<const DeviceTree>(*description, _tree.get());
            _description = std::move(description);
        }
        return _tree;
    }

    Event<> Changed;

private:
    std::shared_ptr<Machine> _machine;
    std::mutex _mutex;
    std::shared_ptr<const MachineDescription> _description;
    std::shared_ptr<const DeviceTree> _tree;
};

/// What a watcher has told its subscribers, and what it still owes them.
class Watch {
public:
    enum class Phase { Stopped, Enumerating, Watching, Stopping };

    Watch(std::shared_ptr<CurrentTree> tree, std::string_view selector) : _tree(std::move(tree)), _selector(selector) {}

    bool Advance(Phase from, Phase to) { return _phase.compare_exchange_strong(from, to); }

    /// Raises whatever is due. Since it reports differences, no order of callers loses or repeats an event.
    void Deliver() {
        const std::lock_guard turn(_deliveryMutex);
        const auto phase = _phase.load();
        if (phase == Phase::Enumerating || phase == Phase::Watching) {
            _reportDifferences();
        }
        if (phase == Phase::Enumerating && Advance(phase, Phase::Watching)) {
            RunGuarded([&] { EnumerationCompleted.Raise(); });
        }
        if (Advance(Phase::Stopping, Phase::Stopped)) {
            _reported.clear();
            RunGuarded([&] { Stopped.Raise(); });
        }
    }

    Event<DeviceRecord> Added;
    Event<Platform::DeviceRecordUpdate> Removed;
    Event<> EnumerationCompleted;
    Event<> Stopped;

private:
    static bool _lacks(const DeviceTree::Nodes& nodes, const DeviceTree::Node& node) {
        return std::ranges::none_of(nodes, [&](const DeviceTree::Node* other) {
            return other->Record.Id == node.Record.Id && other->Record.Name == node.Record.Name &&
                   other->Hardware == node.Hardware;
        });
    }

    void _reportDifferences() {
        auto tree = _tree->Get();
        auto present = tree->Select(_selector, DeviceInformationKind::DeviceInterface);
        for (const auto* node : _reported) {
            if (_lacks(present, *node)) {
                RunGuarded([&] { Removed.Raise({node->Record.Id}); });
            }
        }
        for (const auto* node : present) {
            if (_lacks(_reported, *node)) {
                RunGuarded([&] { Added.Raise(node->With({})); });
            }
        }
        _reported = std::move(present);
        _reportedTree = std::move(tree);
    }

    std::shared_ptr<CurrentTree> _tree;
    std::string _selector;
    std::atomic<Phase> _phase = Phase::Stopped;

    // Held while events are raised, which keeps them in order. Their handlers may start and stop the watcher.
    std::mutex _deliveryMutex;
    DeviceTree::Nodes _reported;
    std::shared_ptr<const DeviceTree> _reportedTree;
};

class DeviceWatcher final : public Platform::IDeviceWatcher {
public:
    DeviceWatcher(std::shared_ptr<CurrentTree> tree, std::string_view selector, std::shared_ptr<ThreadPool> workers)
        : _tree(std::move(tree)),
          _workers(std::move(workers)),
          _watch(std::make_shared<Watch>(_tree, selector)),
          _subscription(_tree->Changed.Subscribe(_delivery())) {}

    ~DeviceWatcher() override { _tree->Changed.Unsubscribe(_subscription); }

    Event<DeviceRecord>& Added() override { return _watch->Added; }
    Event<Platform::DeviceRecordUpdate>& Removed() override { return _watch->Removed; }
    Event<>& EnumerationCompleted() override { return _watch->EnumerationCompleted; }
    Event<>& Stopped() override { return _watch->Stopped; }

    void Start() override {
        if (!_watch->Advance(Phase::Stopped, Phase::Enumerating)) {
            throw InvalidOperationException("The device watcher is running already");
        }
        _workers->Run(_delivery());
    }

    void Stop() override {
        if (_watch->Advance(Phase::Enumerating, Phase::Stopping) || _watch->Advance(Phase::Watching, Phase::Stopping)) {
            _workers->Run(_delivery());
        }
    }

private:
    using Phase = Watch::Phase;

    std::function<void()> _delivery() const { return BindWeak(std::weak_ptr(_watch), &Watch::Deliver); }

    std::shared_ptr<CurrentTree> _tree;
    std::shared_ptr<ThreadPool> _workers;
    std::shared_ptr<Watch> _watch;
    EventToken _subscription;
};

class DeviceEnumeration final : public Platform::IDeviceEnumeration {
public:
    explicit DeviceEnumeration(const HostContext& context)
        : _tree(std::make_shared<CurrentTree>(context.Machine)), _workers(context.Workers) {
        context.Machine->Changed.Subscribe([weakTree = std::weak_ptr(_tree)](const auto&... /*descriptions*/) {
            if (const auto tree = weakTree.lock()) {
                tree->Changed.Raise();
            }
        });
    }

    std::vector<DeviceRecord> FindAllAsync(std::string_view selector, DevicePropertyKeys properties,
                                           DeviceInformationKind kind) override {
        const auto tree = _tree->Get();
        std::vector<DeviceRecord> records;
        for (const auto* node : tree->Select(selector, kind)) {
            records.push_back(node->With(properties));
        }
        return records;
    }

    DeviceRecord CreateFromIdAsync(std::string_view id, DevicePropertyKeys properties,
                                   DeviceInformationKind kind) override {
        const auto tree = _tree->Get();
        const auto* const node = tree->Find(id, kind);
        if (!node) {
            throw FileNotFoundException(Format("The machine has no device '{}'", id));
        }
        return node->With(properties);
    }

    std::unique_ptr<Platform::IDeviceWatcher> CreateWatcher(std::string_view selector) override {
        return std::make_unique<DeviceWatcher>(_tree, selector, _workers);
    }

private:
    std::shared_ptr<CurrentTree> _tree;
    std::shared_ptr<ThreadPool> _workers;
};

} // namespace

std::shared_ptr<Platform::IDeviceEnumeration> CreateDeviceEnumeration(const HostContext& context) {
    return std::make_shared<DeviceEnumeration>(context);
}

} // namespace Orvex::Host
