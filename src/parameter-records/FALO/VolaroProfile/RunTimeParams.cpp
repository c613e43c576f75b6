/*
 * Gives the record its single field, so the image is one zero byte, or a one and four bytes.
 */
#include "parameter-records/FALO/VolaroProfile/RunTimeParams.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO::VolaroProfile;

template <>
struct Layout<RunTimeParams> {
    static constexpr auto FIELDS = std::tuple{Field{"volaro_profile", &RunTimeParams::VolaroProfile}};
};
template struct BaseByteWritable<RunTimeParams>;

} // namespace Orvex::SpatialSound
