#pragma once

#include "host/HostContext.h"
#include "platform/Toasts.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::Host {

/// Records each toast in the home's state. Nobody is there to answer one, so each times out after seven seconds.
std::shared_ptr<Platform::IToasts> CreateToasts(const HostContext& context);

/// The documents of the last twenty toasts, oldest first.
std::vector<std::string> ReadToasts(const Home& home);

} // namespace Orvex::Host
