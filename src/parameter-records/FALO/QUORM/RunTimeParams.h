#pragma once

#include "parameter-records/BaseByteWritable.h"
#include "parameter-records/FALO/QUORM/RunTimeBlocks.h"

#include <cstdint>
#include <optional>

namespace Orvex::SpatialSound::FALO::QUORM {

/// What may change while a monitor's low-latency stage runs.
struct RunTimeParams : BaseByteWritable<RunTimeParams> {
    static constexpr const char* APP_SERVICE_MESSAGE_KEY = "falo_quorm_v1_0_0_run_time_params";

    std::optional<std::int32_t> SystemGain;
    std::optional<std::int32_t> Postgain;
    std::optional<QUORM::ChannelGains> ChannelGains;
    std::optional<QUORM::ChannelMutes> ChannelMutes;
    std::optional<QUORM::FilterConfig> FilterConfig;
    std::optional<bool> AudioOptimizerEnable;
    std::optional<QUORM::AudioOptimizerGains> AudioOptimizerGains;
    std::optional<QUORM::RegulatorThresholds> RegulatorThresholds;
    std::optional<bool> RegulatorIndependentEnable;
    std::optional<QUORM::RegulatorIsolatedBands> RegulatorIsolatedBands;
    std::optional<std::int32_t> RegulatorTimbrePreservation;
    std::optional<std::int32_t> RegulatorDistortionSlope;
    std::optional<QUORM::RegulatorStressAmount> RegulatorStressAmount;
    std::optional<bool> RegulatorSpeakerDistortionEnable;
    std::optional<std::int32_t> PeakLevel;
    std::optional<bool> MbCompressorEnable;
    std::optional<QUORM::MbCompressorTuning> MbCompressorTuning;
    std::optional<std::int32_t> CompressorChannelDeviation;
    std::optional<bool> MbCompressorAgcEnable;
    std::optional<std::int32_t> TargetPowerLevel;
    std::optional<bool> MbCompressorSlowGainEnable;
    std::optional<std::int32_t> MbCompressorBgroup0SlowGainMixLevel;
    std::optional<bool> SlidingBassEnable;
    std::optional<std::int32_t> SlidingBassBandBoundary;
    std::optional<std::int32_t> SlidingBassAttackTime;
    std::optional<std::int32_t> SlidingBassReleaseTime;
    std::optional<SlidingBassLevels> SlidingBassMaxLevels;
    std::optional<SlidingBassLevels> SlidingBassMinLevels;
    std::optional<QUORM::SlidingBassGainCurves> SlidingBassGainCurves;
    std::optional<bool> NoiseGateEnable;
    std::optional<std::int32_t> NoiseGateThreshold;
    std::optional<bool> UltrasonicPilotEnable;

    bool operator==(const RunTimeParams&) const = default;
};

} // namespace Orvex::SpatialSound::FALO::QUORM
