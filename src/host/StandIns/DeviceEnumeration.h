#pragma once

#include "host/HostContext.h"
#include "platform/DeviceEnumeration.h"

#include <memory>

namespace Orvex::Host {

/// Device records and watchers over the described endpoints and displays.
///
/// Watchers report a change of the machine before anyone who subscribed to it later hears of it, so a task that the
/// change triggers finds the module's list up to date. An endpoint that becomes other hardware while it is plugged is
/// reported as removed, then added.
std::shared_ptr<Platform::IDeviceEnumeration> CreateDeviceEnumeration(const HostContext& context);

} // namespace Orvex::Host
