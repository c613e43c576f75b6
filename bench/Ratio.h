#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace Orvex::Bench {

/// A figure that the benchmark prints at its end: the time of one benchmark over that of another, its floor, both
/// measured in the same run. Define one at namespace scope, beside the two `BENCHMARK`s:
///
///     const Ratio PING("Ping", "Ping", "BareEcho", 3);
class Ratio {
public:
    Ratio(std::string title, std::string benchmark, std::string floor, double atMost);
};

/// A figure that has no floor: the counter of this title, as the benchmark that sets it left it.
class Amount {
public:
    Amount(std::string title, double atMost);
};

} // namespace Orvex::Bench
