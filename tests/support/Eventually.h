#pragma once

#include "base/FunctionRef.h"

#include <chrono>
#include <thread>

namespace Orvex::Testing {

/// How long a test waits for anything: generous, since only a failing test waits so long.
inline constexpr std::chrono::seconds WATCHDOG{30};

/// Whether the condition comes true before the watchdog bites.
inline bool Eventually(FunctionRef<bool()> condition) {
    const auto deadline = std::chrono::steady_clock::now() + WATCHDOG;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Orvex::Testing
