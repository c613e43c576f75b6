#pragma once

#include "Orvex.Common/OrvexCodec.h"
#include "Orvex.Common/VolaroForMonitors/TuningFile/Tuning.h"

#include <vector>

namespace Orvex::Common::VolaroForMonitors {

/// What the monitor lookup found for one audio endpoint. As it is built, it says that there is no tuning.
struct MonitorTuningCapability {
    /// A tuning file for the endpoint's display was found and parsed.
    bool HasTuning = false;
    std::vector<OrvexCodec> SupportedCodecs;
    /// From the display's own file, for the built-in-speaker renderer.
    TuningFile::Endpoint EndpointTumi;
    /// From the file that tunes the headphone renderer for all monitors.
    TuningFile::Endpoint EndpointFalo;

    bool operator==(const MonitorTuningCapability&) const = default;
};

} // namespace Orvex::Common::VolaroForMonitors
