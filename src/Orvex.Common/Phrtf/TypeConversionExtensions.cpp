/*
 * Fills the headphone renderer's records from a capture. ToHeadphoneTuningV2 wraps the result of
 * ToVirtualizerParameters, and fields not assigned here keep the defaults of their records.
 */
#include "Orvex.Common/Phrtf/TypeConversionExtensions.h"

namespace Orvex::Common::Phrtf::TypeConversionExtensions {

SpatialSound::FALO::HeadphoneTuningV2 ToHeadphoneTuningV2(const PersonalizedHrtf& personalizedHrtf) {
    SpatialSound::FALO::HeadphoneTuningV2 tuning;
    tuning.Virtualizerparameters = ToVirtualizerParameters(personalizedHrtf.VirtualizerParams);
    return tuning;
}

SpatialSound::FALO::VirtualizerParameters ToVirtualizerParameters(const PhrtfVirtualizerParams& virtualizerParams) {
    SpatialSound::FALO::VirtualizerParameters parameters;
    parameters.CarrowCoefficients = virtualizerParams.Coefficients;
    // The record takes the version as text, so DottedVersion::ToString decides the form that the
    // renderer sees.
    parameters.CarrowCoefficientsVersion = virtualizerParams.CarrowCoefficientsVersion.ToString();
    return parameters;
}

} // namespace Orvex::Common::Phrtf::TypeConversionExtensions
