/*
 * Lets one session at a time ask the platform for an extension, by keeping the address of the
 * session that holds the place. A request claims the place, asks, and gives the place back unless
 * the answer is `Allowed`. From then on the holder keeps it until `ClearActiveSession` is called
 * with that same session.
 */
#include "Orvex.Common/ExtendedExecution/ExtendedExecutionHelper.h"

#include "base/ScopeExit.h"

namespace Orvex::Common::ExtendedExecution {

using Platform::ExtendedExecutionResult;

ExtendedExecutionHelper& ExtendedExecutionHelper::GetInstance() {
    static ExtendedExecutionHelper instance;
    return instance;
}

ExtendedExecutionResult ExtendedExecutionHelper::RequestExtensionAsync(Platform::IExtendedExecutionSession& session) {
    auto result = ExtendedExecutionResult::Denied;
    if (!_tryClaim(session)) {
        return result;
    }
    // Covers a throw from the platform too, since `result` is still `Denied` then.
    const ScopeExit giveUpClaim([&] {
        if (result != ExtendedExecutionResult::Allowed) {
            ClearActiveSession(session);
        }
    });
    result = session.RequestExtensionAsync();
    if (result == ExtendedExecutionResult::Denied) {
        session.Close();
    }
    return result;
}

void ExtendedExecutionHelper::ClearActiveSession(const Platform::IExtendedExecutionSession& session) {
    const std::lock_guard lock(_mutex);
    if (_activeSession == &session) {
        _activeSession = nullptr;
    }
}

bool ExtendedExecutionHelper::_tryClaim(const Platform::IExtendedExecutionSession& session) {
    const std::lock_guard lock(_mutex);
    if (_activeSession) {
        return false;
    }
    _activeSession = &session;
    return true;
}

} // namespace Orvex::Common::ExtendedExecution
