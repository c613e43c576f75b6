#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "Orvex.Common/OrvexCodec.h"
#include "parameter-records/FALO/RunTimeParams.h"

namespace Orvex::Common::VolaroForMonitors::TuningFile {
struct Profile;
}

namespace Orvex::Common::AudioConfiguration {

struct ProfileParameters;

/// An adjustment that follows from the sound profile, and so always applies.
class ProfileAdjustment : public IParametersAdjustment<FALO::RunTimeParams> {
public:
    explicit ProfileAdjustment(const ProfileParameters& profile) : _profile(profile) {}

    bool CanBeApplied() const override { return true; }

protected:
    const ProfileParameters& _profile;
};

/// The user's equalizers and switches, over a preset or the driver's tuning.
class ProfileParametersAdjustment final : public ProfileAdjustment {
public:
    using ProfileAdjustment::ProfileAdjustment;

    void Apply(FALO::RunTimeParams& parameters) override;
};

/// On a tuned monitor, stereo is virtualized unless it is music.
class SkipVirtualizationAdjustment final : public ProfileAdjustment {
public:
    using ProfileAdjustment::ProfileAdjustment;

    void Apply(FALO::RunTimeParams& parameters) override;
};

/// The user's equalizers and switches over a monitor's tuning, and the output mode for the active spatial format.
class VolaroForMonitorsAdjustment final : public ProfileAdjustment {
public:
    /// With a null tuning no output mode is chosen.
    VolaroForMonitorsAdjustment(const ProfileParameters& profile, const VolaroForMonitors::TuningFile::Profile* tuning,
                                OrvexCodec codec)
        : ProfileAdjustment(profile), _tuning(tuning), _codec(codec) {}

    void Apply(FALO::RunTimeParams& parameters) override;

private:
    void _chooseOutputMode(FALO::RunTimeParams& parameters) const;

    const VolaroForMonitors::TuningFile::Profile* _tuning;
    OrvexCodec _codec;
};

} // namespace Orvex::Common::AudioConfiguration
