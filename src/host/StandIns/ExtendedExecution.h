#pragma once

#include "host/Machine/Machine.h"
#include "platform/ExtendedExecution.h"

namespace Orvex::Host {

/// Grants sessions while "extendedExecution" is true, and revokes them when it turns false.
std::shared_ptr<Platform::IExtendedExecution> CreateExtendedExecution(std::shared_ptr<Machine> machine);

} // namespace Orvex::Host
