#pragma once

#include "platform/Clock.h"
#include "platform/Threading.h"

#include <memory>

namespace Orvex::Host {

/// The machine's own time. Its timer thread starts with the first timer.
std::shared_ptr<Platform::IClock> CreateSystemClock(std::shared_ptr<Platform::IThreadPool> workers);

} // namespace Orvex::Host
