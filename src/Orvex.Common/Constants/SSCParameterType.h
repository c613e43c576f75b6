/*
 * Maps each spatial codec at compile time to the kind of parameter record it takes, with one table
 * for init-time and one for run-time records.
 */
#pragma once

#include "Orvex.Common/IdentityTable.h"
#include "Orvex.Common/OrvexCodec.h"

namespace Orvex::Common::Constants::Definitions {

/// The kinds of parameter record that the spatial renderers take.
BOOST_DEFINE_ENUM_CLASS(SSCParameterType, JUV_RUNTIME, JUV_INITTIME, LU_RUNTIME)

inline constexpr IdentityTable<OrvexCodec, SSCParameterType, 2> InitTimeType{{{
    {OrvexCodec::OrvexVolaroForHeadphones, SSCParameterType::JUV_INITTIME},
    {OrvexCodec::OrvexVolaroForBuiltInSpeakers, SSCParameterType::JUV_INITTIME},
}}};

// Home theater has a row here and none in `InitTimeType`, so a lookup by that codec can only
// succeed in this table.
inline constexpr IdentityTable<OrvexCodec, SSCParameterType, 3> RunTimeType{{{
    {OrvexCodec::OrvexVolaroForHeadphones, SSCParameterType::JUV_RUNTIME},
    {OrvexCodec::OrvexVolaroForBuiltInSpeakers, SSCParameterType::JUV_RUNTIME},
    {OrvexCodec::OrvexVolaroForHomeTheater, SSCParameterType::LU_RUNTIME},
}}};

} // namespace Orvex::Common::Constants::Definitions
