#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "base/Enum.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/RunTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Orvex::Common::VolaroForMonitors::TuningFile {

BOOST_DEFINE_FIXED_ENUM_CLASS(EndpointType, std::int32_t, Unknown, InternalSpeaker, Headphone)

/// The records of the spatial renderer.
struct TuningCp {
    FALO::InitTimeParams InitTimeParams;
    FALO::RunTimeParams RunTimeParams;

    bool operator==(const TuningCp&) const = default;
};

/// The records of the low-latency stage.
struct TuningQuorm {
    FALO::QUORM::InitTimeParams InitTimeParams;
    FALO::QUORM::RunTimeParams RunTimeParams;

    bool operator==(const TuningQuorm&) const = default;
};

struct Profile {
    std::optional<TuningFile::TuningCp> TuningCp;
    std::optional<TuningFile::TuningQuorm> TuningQuorm;
    bool HeightVirtualizerEnabled = false;
    bool SurroundVirtualizerEnabled = false;

    bool operator==(const Profile&) const = default;
};

struct Endpoint {
    EndpointType Type = EndpointType::Unknown;
    /// Whether the headphone renderer is offered for this display too.
    bool SupportsHeadphones = false;
    std::map<AudioConfiguration::ProfileType, Profile> Profiles;

    bool operator==(const Endpoint&) const = default;
};

/// What one tuning file holds.
struct Tuning {
    TuningFile::Endpoint Endpoint;

    bool operator==(const Tuning&) const = default;
};

} // namespace Orvex::Common::VolaroForMonitors::TuningFile
