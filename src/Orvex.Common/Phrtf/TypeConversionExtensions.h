#pragma once

#include "Orvex.Common/Phrtf/PhrtfSettings.h"
#include "parameter-records/FALO/HeadphoneTuning.h"

// The headphone renderer's records take the coefficients and their version, and neither metadata nor room model.
namespace Orvex::Common::Phrtf::TypeConversionExtensions {

SpatialSound::FALO::HeadphoneTuningV2 ToHeadphoneTuningV2(const PersonalizedHrtf& personalizedHrtf);
SpatialSound::FALO::VirtualizerParameters ToVirtualizerParameters(const PhrtfVirtualizerParams& virtualizerParams);

} // namespace Orvex::Common::Phrtf::TypeConversionExtensions
