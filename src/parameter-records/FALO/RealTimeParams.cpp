#include "parameter-records/FALO/RealTimeParams.h"

#include "parameter-records/FALO/Constants.h"
#include "parameter-records/Layout.h"

namespace Orvex::SpatialSound {

using namespace FALO;

namespace {

struct Ignored {
    static void ReadJson(const JsonReader& /*reader*/) {}
};

struct CountedCoordinates : EyesCoordinates {
    Ignored Count;
};

void CheckCoordinate(std::int32_t coordinate) {
    if (coordinate < Constants::EYES_COORDINATES_MIN_VAL) {
        throw ArgumentOutOfRangeException(
            Format("Eyes coordinates must not contain values less than {}.", Constants::EYES_COORDINATES_MIN_VAL));
    }
    if (coordinate > Constants::EYES_COORDINATES_MAX_VAL) {
        throw ArgumentOutOfRangeException(
            Format("Eyes coordinates must not contain values more than {}.", Constants::EYES_COORDINATES_MAX_VAL));
    }
}

} // namespace

template <>
struct Layout<EyesCoordinates> {
    static constexpr auto FIELDS = std::tuple{RequiredField("coordinates", &EyesCoordinates::Coordinates)};
    static constexpr Moments VALIDATED_ON{.Reading = true, .Serializing = true};

    static constexpr const char* COUNT_NAME = "EyesCoordinatesCount";

    static void Validate(const EyesCoordinates& block) {
        if (std::ssize(block.Coordinates) > Constants::EYES_COORDINATES_MAX_COUNT) {
            throw ArgumentOutOfRangeException(Format("Eyes coordinates must not contain more than {} coordinates.",
                                                     Constants::EYES_COORDINATES_MAX_COUNT));
        }
        std::ranges::for_each(block.Coordinates, CheckCoordinate);
    }

    static void WriteJson(const JsonWriter& writer, const EyesCoordinates& block) {
        WriteFields(writer, block, FIELDS);
        writer.AddMember(COUNT_NAME).Integer(block.EyesCoordinatesCount());
    }

    // The count has a row here so that a strict reading does not refuse what was written.
    static void ReadJson(const JsonReader& reader, EyesCoordinates& block) {
        CountedCoordinates counted;
        ReadFields(reader, counted, std::tuple_cat(FIELDS, std::tuple{Field{COUNT_NAME, &CountedCoordinates::Count}}));
        block.Coordinates = std::move(counted.Coordinates);
    }
};
template struct BaseByteWritable<EyesCoordinates>;

template <>
struct Layout<RealTimeParams> {
    static constexpr auto FIELDS = std::tuple{Field{"eyes_coordinates", &RealTimeParams::EyesCoordinates}};
};
template struct BaseByteWritable<RealTimeParams>;

} // namespace Orvex::SpatialSound
