/*
 * Runs the registered benchmarks and prints a table of their times and counters beside their
 * limits. Ratio and Amount objects at namespace scope fill two registries before main starts.
 * While the library runs the benchmarks, RatioReporter gathers seconds and counters, and it joins
 * them with the registries by name when it finalizes. A value over its limit is only marked in the
 * table: the exit code is 1 after a benchmark error and 2 after an unknown option.
 */
#include "Ratio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace Orvex::Bench {
namespace {

struct Figure {
    std::string Title;
    std::string Benchmark;
    std::string Floor;
    double AtMost;
};

// A function-local static, because Ratio objects in other translation units register during static
// initialization, whose order between units is not fixed.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

std::map<std::string, double>& AmountLimits() {
    static std::map<std::string, double> limits;
    return limits;
}

// The limit itself still passes: with a limit of 3, 3.0 gives an empty text and 3.01 gives the
// mark.
std::string_view Verdict(double value, double atMost) {
    return value > atMost ? "  over" : "";
}

class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
                _hasFailed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                // The accumulated time covers all iterations of one repetition, hence the
                // division. Aggregates such as the mean are skipped by the run type, and the bare
                // function name carries no suffix like "/real_time", so it matches the names given
                // to Ratio.
                _seconds[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                               static_cast<double>(run.iterations));
                // insert keeps the value already stored for a title, so the first repetition's
                // counter stays.
                _amounts.insert(run.counters.begin(), run.counters.end());
            }
        }
    }

    void Finalize() override {
        fmt::print("{:<44}{:>12}{:>12}{:>8}{:>9}\n", "", "time", "floor", "ratio", "at most");
        for (const auto& figure : Figures()) {
            // A filter or an error can leave either side without times; the figure is then left
            // out.
            if (_seconds.contains(figure.Benchmark) && _seconds.contains(figure.Floor)) {
                const auto time = _medianMicroseconds(figure.Benchmark);
                const auto floor = _medianMicroseconds(figure.Floor);
                fmt::print("{:<44}{:>9.2f} us{:>9.2f} us{:>8.1f}{:>9}{}\n", figure.Title, time, floor, time / floor,
                           figure.AtMost, Verdict(time / floor, figure.AtMost));
            }
        }
        for (const auto& [title, amount] : _amounts) {
            // at() throws for an unknown title, so each counter a benchmark sets needs an Amount.
            const auto atMost = AmountLimits().at(title);
            fmt::print("{:<68}{:>8.1f}{:>9}{}\n", title, amount.value, atMost, Verdict(amount.value, atMost));
        }
    }

    bool HasFailed() const { return _hasFailed; }

private:
    double _medianMicroseconds(const std::string& benchmark) {
        auto& times = _seconds.at(benchmark);
        std::ranges::sort(times);
        // With nine repetitions this is index 4, the fifth smallest; an even count gives the upper
        // of the middle two.
        return times[times.size() / 2] * 1e6;
    }

    std::map<std::string, std::vector<double>> _seconds;
    benchmark::UserCounters _amounts;
    bool _hasFailed = false;
};

} // namespace

Ratio::Ratio(std::string title, std::string benchmark, std::string floor, double atMost) {
    Figures().push_back({std::move(title), std::move(benchmark), std::move(floor), atMost});
}

Amount::Amount(std::string title, double atMost) {
    AmountLimits().emplace(std::move(title), atMost);
}

} // namespace Orvex::Bench

int main(int argc, char** argv) {
    // Short turns in a random order, so that a figure and its floor meet the same disturbances. Later options win.
    std::vector<std::string> options{argv[0], "--benchmark_repetitions=9", "--benchmark_min_time=0.1",
                                     "--benchmark_enable_random_interleaving=true"};
    options.insert(options.end(), argv + 1, argv + argc);
    std::vector<char*> arguments(options.size());
    // The pointers lead into the strings, so options must not change from here on.
    std::ranges::transform(options, arguments.begin(), [](std::string& option) { return option.data(); });
    argc = static_cast<int>(arguments.size());

    benchmark::Initialize(&argc, arguments.data());
    // Initialize has removed the options it knows and lowered argc, so what remains after the
    // program name is unknown.
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) {
        return 2;
    }
    Orvex::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.HasFailed() ? 1 : 0;
}
