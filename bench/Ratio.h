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

} // namespace Orvex::Bench
