#include "parameter-records/FALO/NALBE/RunTimeParams.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO::NALBE;

template <>
struct Layout<RunTimeParams> {
    static constexpr auto FIELDS = std::tuple{
        Field{"nalbe_status", &RunTimeParams::NalbeStatus},
        Field{"nalbe_tuning_preset", &RunTimeParams::NalbeTuningPreset},
    };
};
template struct BaseByteWritable<RunTimeParams>;

} // namespace Orvex::SpatialSound
