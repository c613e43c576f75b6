#include "Orvex.Common/AudioConfiguration/MarvuParameters.h"

#include "base/Bytes.h"

namespace Orvex::Common::AudioConfiguration {
namespace {

constexpr std::size_t COEFFICIENT_BYTES = 31'542;

} // namespace

// The neutral set: every coefficient is zero.
MarvuParameters::MarvuParameters() : CarrowCoefficients("{\"" + ToBase64(Bytes(COEFFICIENT_BYTES)) + "\"}") {}

} // namespace Orvex::Common::AudioConfiguration
