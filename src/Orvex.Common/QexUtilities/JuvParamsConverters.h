#pragma once

#include "base/JsonReader.h"
#include "parameter-records/FALO/RunTimeBlocks.h"
#include "platform/PackageVersion.h"

#include <optional>
#include <span>

// The compact forms that the driver's tuning gives to booleans and blocks. They are only ever read.
namespace Orvex::Common::QexUtilities {

/// 0 or 1, and nothing else.
struct IntBoolConverter {
    static bool ReadJson(const JsonReader& reader);
};

/// An object of gain arrays, one a channel. A failure is logged, and what was read before it is kept.
class OptimizerConfigConverter {
public:
    /// Raises for a version whose channel labels are not known.
    explicit OptimizerConfigConverter(Platform::PackageVersion tuningVersion);

    /// For `AudioOptimizerConfig` and `ProcessOptimizerConfig`.
    template <class Config>
    std::optional<Config> ReadJson(const JsonReader& reader) const;

private:
    std::span<const std::string_view> _channelLabels;
};

/// An array of gains, or an array that begins with one. A failure is logged, and what was read before it is kept.
struct EqBandsConverter {
    /// For `GraphicEqualizerConfig` and `IeqConfig`.
    template <class Config>
    static std::optional<Config> ReadJson(const JsonReader& reader);
};

/// An object of three arrays, each with a value for every band.
struct RegulatorTuningConverter {
    static FALO::RegulatorTuning ReadJson(const JsonReader& reader);
};

/// Raises `JsonSerializationException` when the object has no such member.
JsonReader RequireMember(const JsonReader& object, std::string_view name);

} // namespace Orvex::Common::QexUtilities
