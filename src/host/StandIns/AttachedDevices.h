#pragma once

#include "host/HostContext.h"
#include "platform/DisplayMonitors.h"
#include "platform/Gamepads.h"
#include "platform/MediaDevices.h"

#include <memory>

// Their events are raised on the thread that changes the machine.
namespace Orvex::Host {

/// The described default endpoint serves both roles.
std::shared_ptr<Platform::IMediaDevices> CreateMediaDevices(const HostContext& context);

std::shared_ptr<Platform::IDisplayMonitors> CreateDisplayMonitors(const HostContext& context);
std::shared_ptr<Platform::IGamepads> CreateGamepads(const HostContext& context);

} // namespace Orvex::Host
