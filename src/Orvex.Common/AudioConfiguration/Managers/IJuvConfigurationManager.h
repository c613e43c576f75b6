#pragma once

#include "Orvex.Common/AudioConfiguration/Managers/TuningParams.h"
#include "Orvex.Common/AudioConfiguration/ProfileParameters.h"
#include "base/Interface.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/RunTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"
#include "parameter-records/FALO/VolaroProfile/RunTimeParams.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common::AudioConfiguration {

class IAudioEndpoint;

template <class MainRecord, class QuormRecord>
struct TuningPair {
    TuningParams<MainRecord> Main;
    /// The low-latency record. Only a monitor's tuning file has one.
    std::optional<TuningParams<QuormRecord>> Quorm;
};

using InitTimePair = TuningPair<FALO::InitTimeParams, FALO::QUORM::InitTimeParams>;
using RunTimePair = TuningPair<FALO::RunTimeParams, FALO::QUORM::RunTimeParams>;

struct JuvParameterPairs {
    InitTimePair InitTime;
    RunTimePair RunTime;
};

/// Builds the records that a spatial renderer runs with on an endpoint. Without a profile it takes the current one.
/// The endpoint id is absent when the caller named none; the endpoint lookup reports that apart from an empty id.
class IJuvConfigurationManager : public Interface {
public:
    virtual InitTimePair GetInitTimeParameters(std::optional<std::string_view> endpointId,
                                               const std::optional<ProfileParameters>& profile = std::nullopt) = 0;
    virtual RunTimePair GetRunTimeParameters(std::optional<std::string_view> endpointId,
                                             const std::optional<ProfileParameters>& profile = std::nullopt) = 0;
    virtual JuvParameterPairs GetParameters(std::optional<std::string_view> endpointId,
                                            const std::optional<ProfileParameters>& profile = std::nullopt) = 0;

    // In test mode these take the place of the built records, for both renderers. A failed store raises `IOException`.
    virtual void SaveTestParameters(const FALO::InitTimeParams& parameters) = 0;
    virtual void SaveTestParameters(const FALO::RunTimeParams& parameters) = 0;

    /// The current profile as the renderers number it.
    virtual FALO::VolaroProfile::VolaroProfile MapVolaroProfileForZORP() = 0;
};

/// For the headphone renderer.
class IFaloConfigurationManager : public virtual IJuvConfigurationManager {};

/// For the built-in-speaker renderer.
class ITumiConfigurationManager : public virtual IJuvConfigurationManager {
public:
    /// Whether the driver is recent enough to write an ordinary endpoint's records itself.
    virtual bool endpointManagedByQex(const IAudioEndpoint& endpoint) = 0;
};

} // namespace Orvex::Common::AudioConfiguration
