#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"

namespace Orvex::SpatialCodecs {

/// Fills the process's service container, once.
class BackgroundTasksDependencyRegister {
public:
    /// True once the container is set up, by this call or an earlier one; callers that come meanwhile wait. A failure
    /// reaches the caller, and the next call starts over, keeping what is registered already.
    static bool TryRegisterDependencies(const CallerInfo& callerInfo);

    /// The first part of the set-up: the container, the start-up configuration, system information and the log, whose
    /// lines carry this caller's task id from now on.
    static void RegisterLogging(const CallerInfo& callerInfo);
};

} // namespace Orvex::SpatialCodecs
