#pragma once

#include "host/HostContext.h"
#include "platform/Diagnostics.h"

#include <memory>

namespace Orvex::Host {

/// The event trace goes to the file that $AURISYN_TRACE names, and debug output to standard error.
std::shared_ptr<Platform::IDiagnostics> CreateDiagnostics(const HostContext& context);

} // namespace Orvex::Host
