#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "Orvex.Common/Phrtf/PhrtfSettings.h"
#include "parameter-records/FALO/InitTimeParams.h"

namespace Orvex::Common::Phrtf {
class IPhrtfProvider;
}

// The adjustments that give the headphone virtualizer its coefficients.
namespace Orvex::Common::AudioConfiguration {

/// The user's personalised HRTF, while it is switched on.
class PhrtfAdjustment : public IParametersAdjustment<FALO::InitTimeParams> {
public:
    explicit PhrtfAdjustment(Phrtf::IPhrtfProvider& phrtfProvider) : _phrtfProvider(phrtfProvider) {}

    void Init() override;
    bool CanBeApplied() const override { return _phrtf.has_value(); }
    void Apply(FALO::InitTimeParams& parameters) override;

protected:
    Phrtf::IPhrtfProvider& _phrtfProvider;

private:
    std::optional<Phrtf::PersonalizedHrtf> _phrtf;
};

/// The same for a partner headset. When that has gone by the time it is applied, it takes the HRTF away.
class PhrtfOemAdjustment final : public PhrtfAdjustment {
public:
    using PhrtfAdjustment::PhrtfAdjustment;

    void Init() override;
    void Apply(FALO::InitTimeParams& parameters) override;
};

/// The default coefficient set. It holds its place in the pipeline, and is switched off.
class MarvuAdjustment final : public IParametersAdjustment<FALO::InitTimeParams> {
public:
    bool CanBeApplied() const override { return false; }
    void Apply(FALO::InitTimeParams& parameters) override;
};

} // namespace Orvex::Common::AudioConfiguration
