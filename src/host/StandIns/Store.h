#pragma once

#include "host/HostContext.h"
#include "platform/Store.h"

#include <memory>

namespace Orvex::Host {

/// Answers from the description's "store", and cannot be reached while the machine is offline. It remembers which
/// downloads were cancelled, until they are asked for again.
std::shared_ptr<Platform::IStore> CreateStore(const HostContext& context);

} // namespace Orvex::Host
