#pragma once

#include "parameter-records/BaseByteWritable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex::SpatialSound::FALO {

struct HeadphoneTuning : BaseByteWritable<HeadphoneTuning> {
    static constexpr std::int32_t MAX_COEFFICIENT_COUNT = 32768;

    std::vector<std::int32_t> Coefficients;

    std::uint32_t CoefficientCount() const { return CountOf(Coefficients); }

    bool operator==(const HeadphoneTuning&) const = default;
};

struct VirtualizerParameters : BaseByteWritable<VirtualizerParameters> {
    static constexpr std::int32_t MAX_COEFFICIENT_COUNT = 32768;
    static constexpr std::int32_t MAX_CARROW_VERSION_LEN = 20;

    std::vector<std::int32_t> CarrowCoefficients;
    std::string CarrowCoefficientsVersion = "0.0.0";

    std::uint32_t CoefficientCount() const { return CountOf(CarrowCoefficients); }
    std::uint32_t CarrowVersionLength() const { return CharacterCountOf(CarrowCoefficientsVersion); }

    bool operator==(const VirtualizerParameters&) const = default;
};

struct HeadphoneTuningV2 : BaseByteWritable<HeadphoneTuningV2> {
    VirtualizerParameters Virtualizerparameters;

    bool operator==(const HeadphoneTuningV2&) const = default;
};

struct HeadphoneTuningV3 : BaseByteWritable<HeadphoneTuningV3> {
    static constexpr std::int32_t MAX_COEFFICIENT_COUNT = 65536;
    static constexpr std::int32_t MAX_CARROW_VERSION_LEN = 20;

    /// Base64, which only the renderer decodes.
    std::string CarrowCoefficients = " ";
    std::string CarrowCoefficientsVersion = "1.2.0";

    std::uint32_t CoefficientCount() const { return CharacterCountOf(CarrowCoefficients); }
    std::uint32_t CarrowVersionLength() const { return CharacterCountOf(CarrowCoefficientsVersion); }

    bool operator==(const HeadphoneTuningV3&) const = default;
};

} // namespace Orvex::SpatialSound::FALO
