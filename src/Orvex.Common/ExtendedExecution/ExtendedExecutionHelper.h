#pragma once

#include "platform/ExtendedExecution.h"

#include <mutex>

namespace Orvex::Common::ExtendedExecution {

/// Sees to it that the process has at most one extension at a time.
class ExtendedExecutionHelper {
public:
    static ExtendedExecutionHelper& GetInstance();

    /// While another session is active, or being requested, the answer is `Denied` and the platform is not asked. A
    /// session that the platform denies is closed.
    Platform::ExtendedExecutionResult RequestExtensionAsync(Platform::IExtendedExecutionSession& session);

    /// Forgets the session if it is the active one. A session that was denied thus cannot free another's place.
    void ClearActiveSession(const Platform::IExtendedExecutionSession& session);

private:
    ExtendedExecutionHelper() = default;

    bool _tryClaim(const Platform::IExtendedExecutionSession& session);

    std::mutex _mutex;
    const Platform::IExtendedExecutionSession* _activeSession = nullptr;
};

} // namespace Orvex::Common::ExtendedExecution
