#pragma once

#include <array>
#include <atomic>

namespace Orvex::Testing {

enum class Fault {
    None,
    /// The operation fails, and those after it work.
    Error,
    /// The operation fails, and so do all after it.
    DeadDisk,
    /// A write takes half of its bytes; from then on, whatever needs room fails.
    FullDisk,
    /// A write takes half of its bytes, which is no failure.
    ShortWrite,
};

/// What a test shares with the library that it preloads into a program. Both map the file that `VARIABLE` names.
struct FaultPlan {
    static constexpr auto VARIABLE = "FAULT_PLAN";

    std::atomic<Fault> Kind;
    /// How many operations that the fault could strike go well first. Negative once it has struck.
    std::atomic<int> Spared;
    /// Only the files below it are struck.
    std::array<char, 1024> Folder;
    /// The operation and the file that were struck first.
    std::array<char, 1024> Struck;
};

} // namespace Orvex::Testing
