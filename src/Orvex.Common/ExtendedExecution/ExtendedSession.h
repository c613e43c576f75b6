#pragma once

#include "platform/Deferral.h"
#include "platform/ExtendedExecution.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvex::Common::ExtendedExecution {

/// One request to run on in the background. It ends when its deferral completes, when the platform revokes it, or when
/// it is disposed of or destroyed.
class ExtendedSession {
public:
    /// With a `revoked` handler, a revoked session stays until it is ended in one of the other ways.
    ExtendedSession(Platform::ExtendedExecutionReason reason, std::string description,
                    std::function<void()> revoked = nullptr);
    ExtendedSession(const ExtendedSession&) = delete;
    ExtendedSession& operator=(const ExtendedSession&) = delete;
    ~ExtendedSession() { Dispose(); }

    // Both raise `InvalidOperationException` once the session has ended.
    Platform::ExtendedExecutionResult RequestSessionAsync();
    Platform::Deferral GetExecutionDeferral();

    void Dispose();

private:
    class State;

    // A deferral or the platform's thread may still reach it after this object has gone.
    std::shared_ptr<State> _state;
};

} // namespace Orvex::Common::ExtendedExecution
