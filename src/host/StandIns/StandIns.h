#pragma once

#include "host/HostContext.h"
#include "platform/Platform.h"

namespace Orvex::Host {

/// The whole platform, played by the described machine and the home's state. Making it touches neither.
Platform::Services CreateStandIns(const HostContext& context);

} // namespace Orvex::Host
