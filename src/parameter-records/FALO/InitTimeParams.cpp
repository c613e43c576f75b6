#include "parameter-records/FALO/InitTimeParams.h"

#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO;

// The blocks have their layouts in a file of their own.
extern template struct BaseByteWritable<HeadphoneTuning>;
extern template struct BaseByteWritable<HeadphoneTuningV2>;
extern template struct BaseByteWritable<HeadphoneTuningV3>;

template <>
struct Layout<InitTimeParams> {
    static constexpr auto FIELDS = std::tuple{
        Field{"mi_process_disable", &InitTimeParams::MiProcessDisable},
        Field{"virtual_bass_process_enable", &InitTimeParams::VirtualBassProcessEnable},
        Field{"mode", &InitTimeParams::Mode},
        Field{"headphone_tuning", &InitTimeParams::HeadphoneTuning},
        Field{"headphone_tuning_v2", &InitTimeParams::HeadphoneTuningV2},
        Field{"headphone_tuning_v3", &InitTimeParams::HeadphoneTuningV3},
        Field{"dynamic_speaker_optimization_enable", &InitTimeParams::DynamicSpeakerOptimizationEnable},
    };
};
template struct BaseByteWritable<InitTimeParams>;

} // namespace Orvex::SpatialSound
