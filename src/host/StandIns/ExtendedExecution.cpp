/*
 * Grants extended execution by what the machine's description says, and withdraws the grant when
 * the description does. A request copies the current flag into the session; a later change that
 * finds the flag off clears the session's grant and raises its event. A session stays subscribed
 * to the machine from its creation to its destruction.
 */
#include "host/StandIns/ExtendedExecution.h"

#include "base/UnhandledFailure.h"

#include <atomic>

namespace Orvex::Host {
namespace {

using Platform::ExtendedExecutionResult;

class Session final : public Platform::IExtendedExecutionSession {
public:
    // The subscription needs a weak pointer to the session, which exists only once a shared
    // pointer owns it, so the constructor cannot subscribe. The handler holds no strong pointer,
    // as that would keep the session from reaching the destructor that unsubscribes it.
    static std::shared_ptr<Session> Create(const std::shared_ptr<Machine>& machine) {
        auto session = std::make_shared<Session>(machine);
        session->_subscription = machine->Changed.Subscribe(
            [weakSession = std::weak_ptr(session)](const auto& /*before*/, const MachineDescription& after) {
                const auto self = weakSession.lock();
                // The exchange lets one grant be revoked once: a second change with the flag still
                // off finds false and raises nothing. A session that was denied or closed holds
                // false too.
                if (self && !after.ExtendedExecution && self->_isGranted.exchange(false)) {
                    RunGuarded([&] { self->_revoked.Raise(); });
                }
            });
        return session;
    }

    explicit Session(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}
    ~Session() override { _machine->Changed.Unsubscribe(_subscription); }

    ExtendedExecutionResult RequestExtensionAsync() override {
        if (_isClosed) {
            throw InvalidOperationException("The extended execution session has been closed");
        }
        const bool isGranted = _machine->Description()->ExtendedExecution;
        _isGranted = isGranted;
        return isGranted ? ExtendedExecutionResult::Allowed : ExtendedExecutionResult::Denied;
    }

    void Close() override {
        _isClosed = true;
        _isGranted = false;
    }

    Event<>& Revoked() override { return _revoked; }

private:
    std::shared_ptr<Machine> _machine;
    EventToken _subscription{};
    std::atomic<bool> _isGranted = false;
    std::atomic<bool> _isClosed = false;
    Event<> _revoked;
};

class ExtendedExecution final : public Platform::IExtendedExecution {
public:
    explicit ExtendedExecution(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::shared_ptr<Platform::IExtendedExecutionSession> CreateSession(Platform::ExtendedExecutionReason /*reason*/,
                                                                       std::string_view /*description*/) override {
        return Session::Create(_machine);
    }

private:
    std::shared_ptr<Machine> _machine;
};

} // namespace

std::shared_ptr<Platform::IExtendedExecution> CreateExtendedExecution(std::shared_ptr<Machine> machine) {
    return std::make_shared<ExtendedExecution>(std::move(machine));
}

} // namespace Orvex::Host
