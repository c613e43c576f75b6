#include "parameter-records/FALO/HeadphoneTuning.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO;

namespace {

// These limits hold for the image alone: a longer tuning can still be read from JSON and stored.

template <class Block>
void CheckCoefficientCount(const Block& block) {
    if (block.CoefficientCount() > Block::MAX_COEFFICIENT_COUNT) {
        throw ArgumentOutOfRangeException(
            Format("Serialized headphone tuning must not exceed {} coefficients.", Block::MAX_COEFFICIENT_COUNT));
    }
}

template <class Block>
void CheckVersionLength(const Block& block) {
    if (block.CarrowVersionLength() > Block::MAX_CARROW_VERSION_LEN) {
        throw ArgumentOutOfRangeException(
            Format("Carrow version number must not exceed {} coefficients.", Block::MAX_CARROW_VERSION_LEN));
    }
}

} // namespace

template <>
struct Layout<HeadphoneTuning> {
    static constexpr auto FIELDS = std::tuple{RequiredField("coefficients", &HeadphoneTuning::Coefficients)};

    static void Serialize(OptionalBinaryWriter& writer, const HeadphoneTuning& block) {
        CheckCoefficientCount(block);
        WriteImage(writer, block.Coefficients);
    }
};
template struct BaseByteWritable<HeadphoneTuning>;

template <>
struct Layout<VirtualizerParameters> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("carrow_coefficients", &VirtualizerParameters::CarrowCoefficients),
        RequiredField("carrow_coefficients_version", &VirtualizerParameters::CarrowCoefficientsVersion),
    };

    static void Serialize(OptionalBinaryWriter& writer, const VirtualizerParameters& block) {
        CheckCoefficientCount(block);
        WriteImage(writer, block.CarrowCoefficients);
        CheckVersionLength(block);
        WriteImage(writer, block.CarrowCoefficientsVersion);
    }
};
template struct BaseByteWritable<VirtualizerParameters>;

template <>
struct Layout<HeadphoneTuningV2> {
    static constexpr auto FIELDS =
        std::tuple{RequiredField("virtualizer_parameters", &HeadphoneTuningV2::Virtualizerparameters)};
};
template struct BaseByteWritable<HeadphoneTuningV2>;

template <>
struct Layout<HeadphoneTuningV3> {
    static constexpr auto FIELDS = std::tuple{
        RequiredField("base64_carrow_coefficients", &HeadphoneTuningV3::CarrowCoefficients),
        RequiredField("carrow_coefficients_version", &HeadphoneTuningV3::CarrowCoefficientsVersion),
    };

    // Both lengths come before both texts.
    static void Serialize(OptionalBinaryWriter& writer, const HeadphoneTuningV3& block) {
        CheckCoefficientCount(block);
        writer.WriteNonNullable(block.CoefficientCount());
        CheckVersionLength(block);
        writer.WriteNonNullable(block.CarrowVersionLength());
        writer.WriteCharacters(block.CarrowCoefficients);
        writer.WriteCharacters(block.CarrowCoefficientsVersion);
    }
};
template struct BaseByteWritable<HeadphoneTuningV3>;

} // namespace Orvex::SpatialSound
