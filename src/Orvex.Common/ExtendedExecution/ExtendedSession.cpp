/*
 * Carries one platform session from its creation in the constructor to its end. The object, its
 * deferrals and the default revoke handler work on one shared `State`, and each of them ends the
 * session through `State::End`, which takes it out under the lock. Whoever comes second finds it
 * gone and does nothing.
 */
#include "Orvex.Common/ExtendedExecution/ExtendedSession.h"

#include "Orvex.Common/ExtendedExecution/ExtendedExecutionHelper.h"
#include "Orvex.Common/Logger/Log.h"
#include "platform/Platform.h"

#include <mutex>

namespace Orvex::Common::ExtendedExecution {

class ExtendedSession::State {
public:
    State(Platform::ExtendedExecutionReason reason, std::string description)
        : Reason(reason),
          Description(std::move(description)),
          _session(Platform::Current().ExtendedExecution->CreateSession(Reason, Description)) {}

    // Hands out shared ownership, so the session outlives the caller's use of it even when another
    // thread ends it meanwhile.
    std::shared_ptr<Platform::IExtendedExecutionSession> HeldSession() {
        const std::lock_guard lock(_mutex);
        if (!_session) {
            throw InvalidOperationException("No extended execution session is active");
        }
        return _session;
    }

    /// Answers whether it was this call that ended the session.
    bool End() {
        std::unique_lock lock(_mutex);
        const auto session = std::exchange(_session, nullptr);
        // `Close` and the helper run outside the lock, so a call from them back into this state
        // cannot deadlock. The place is given up last, when the session is already closed.
        lock.unlock();
        if (session) {
            session->Close();
            ExtendedExecutionHelper::GetInstance().ClearActiveSession(*session);
        }
        return session != nullptr;
    }

    void OnRevoked() {
        if (End()) {
            Log::Warning("Extended execution requested for {}: {} revoked without revoke handling!", Reason,
                         Description);
        }
    }

    // These stand before `_session` because the constructor creates the session from them, and
    // members are initialized in the order of declaration.
    const Platform::ExtendedExecutionReason Reason;
    const std::string Description;

private:
    std::mutex _mutex;
    std::shared_ptr<Platform::IExtendedExecutionSession> _session;
};

ExtendedSession::ExtendedSession(Platform::ExtendedExecutionReason reason, std::string description,
                                 std::function<void()> revoked)
    : _state(std::make_shared<State>(reason, std::move(description))) {
    if (!revoked) {
        // The state owns the session that is given this handler, so a strong pointer here could
        // form a cycle that is never freed.
        revoked = [weakState = std::weak_ptr(_state)] {
            if (const auto state = weakState.lock()) {
                state->OnRevoked();
            }
        };
    }
    _state->HeldSession()->Revoked().Subscribe(std::move(revoked));
}

Platform::ExtendedExecutionResult ExtendedSession::RequestSessionAsync() {
    const auto result = ExtendedExecutionHelper::GetInstance().RequestExtensionAsync(*_state->HeldSession());
    Log::Information("Extended execution request for {}: {} is {}", _state->Reason, _state->Description, result);
    return result;
}

Platform::Deferral ExtendedSession::GetExecutionDeferral() {
    // Called for its exception alone: an ended session gives out no deferral.
    _state->HeldSession();
    return Platform::Deferral([state = _state] {
        if (state->End()) {
            Log::Information("Extended execution session for {}: {} ended.", state->Reason, state->Description);
        }
    });
}

void ExtendedSession::Dispose() {
    _state->End();
}

} // namespace Orvex::Common::ExtendedExecution
