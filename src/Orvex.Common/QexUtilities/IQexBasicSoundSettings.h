#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "base/Interface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvex::Common::QexUtilities {

using AudioConfiguration::ProfileType;

/// The settings of every edition. A getter that fails answers a default; a setter that fails raises.
class IQexBasicSoundSettings : public virtual Interface {
public:
    /// The largest gain, up or down, that the graphic equalizer takes.
    virtual std::int32_t GeqMaximumRange() const = 0;

    /// One gain for each processing band; absent when the read fails.
    virtual std::optional<std::vector<std::int32_t>> GeqLevels() const = 0;
    virtual void SetGeqLevels(const std::vector<std::int32_t>& levels) = 0;

    virtual bool VolumeLevelerEnable() const = 0;
    virtual void SetVolumeLevelerEnable(bool enable) = 0;

    /// `None` when the read fails.
    virtual ProfileType ActiveProfile() const = 0;
    virtual void SetActiveProfile(ProfileType profile) = 0;
};

} // namespace Orvex::Common::QexUtilities
