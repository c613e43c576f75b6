/*
 * Times building a preset and writing it as an image against copying a record that is already
 * filled, and limits the ratio to 20. Both start from the same preset.
 */
#include "Orvex.Common/AudioConfiguration/TumiConfigurationParameters.h"
#include "Ratio.h"

namespace Orvex::Bench {
namespace {

using Common::AudioConfiguration::ProfileType;
using Common::AudioConfiguration::TumiConfigurationParameters;

// The preset with the most blocks.
FALO::RunTimeParams Preset() {
    return TumiConfigurationParameters::GetBaseRunTimeParams(ProfileType::Movie);
}

void PresetImage(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        auto image = Preset().ToImage();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(PresetImage);

void RecordCopy(benchmark::State& state) {
    // Built once outside the loop, so that only the copy is timed.
    const auto filled = Preset();
    for ([[maybe_unused]] auto turn : state) {
        auto copy = filled;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(RecordCopy);

const Ratio PRESET("A preset, built and written", "PresetImage", "RecordCopy", 20);

} // namespace

} // namespace Orvex::Bench
