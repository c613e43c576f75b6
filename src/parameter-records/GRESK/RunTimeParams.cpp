/*
 * Lists the upmixer record's two fields in image order; stereo with the upmixer on gives the bytes
 * 1, 2, 0, 0, 0, 1, 1.
 */
#include "parameter-records/GRESK/RunTimeParams.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace GRESK;

template <>
struct Layout<RunTimeParams> {
    static constexpr auto FIELDS = std::tuple{
        Field{"active_channels", &RunTimeParams::ActiveChannels},
        Field{"enable_upmixer", &RunTimeParams::EnableUpmixer},
    };
};
template struct BaseByteWritable<RunTimeParams>;

} // namespace Orvex::SpatialSound
