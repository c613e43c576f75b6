#pragma once

#include "host/HostContext.h"
#include "platform/HdmiDisplays.h"

namespace Orvex::Host {

/// The output that "hdmiModes" describes. It stays in the mode that any process last switched it to.
std::shared_ptr<Platform::IHdmiDisplays> CreateHdmiDisplays(const HostContext& context);

} // namespace Orvex::Host
