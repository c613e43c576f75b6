#include "parameter-records/FALO/QUORM/InitTimeParams.h"

#include "parameter-records/FALO/QUORM/Constants.h"
#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO::QUORM;

template <>
struct Layout<InitTimeParams> {
    static constexpr auto FIELDS = std::tuple{
        Field{"max_num_channels", &InitTimeParams::MaxNumChannels},
        Field{"max_num_operations", &InitTimeParams::MaxNumOperations},
    };
    static constexpr Moments VALIDATED_ON{.Serializing = true};

    static void Validate(const InitTimeParams& record) {
        if (record.MaxNumChannels > std::uint32_t{Constants::NUM_CHANNELS_MAX}) {
            throw ArgumentOutOfRangeException(
                Format("MaxNumChannels must not be greater than {}.", Constants::NUM_CHANNELS_MAX));
        }
    }
};
template struct BaseByteWritable<InitTimeParams>;

} // namespace Orvex::SpatialSound
