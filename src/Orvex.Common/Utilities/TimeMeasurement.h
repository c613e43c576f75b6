#pragma once

#include "base/DateTimeOffset.h"

#include <string>

namespace Orvex::Common::Utilities {

/// A named stopwatch that runs from its construction. For one thread at a time.
class TimeMeasurement {
public:
    explicit TimeMeasurement(std::string name);

    const std::string& Name() const { return _name; }

    /// A second stop answers the same time again.
    Ticks StopMeasurement();

    /// `Ticks::min()` before the first stop.
    Ticks GetMeasurement() const { return _elapsed; }

    /// Writes a debug line, and answers true, once the measurement is taken. Never fails.
    bool LogMeasurement() const noexcept;

private:
    std::string _name;
    Ticks _start;
    Ticks _elapsed = Ticks::min();
};

} // namespace Orvex::Common::Utilities
