#pragma once

#include "Orvex.Common/AudioConfiguration/Adjustments/IParametersAdjustment.h"
#include "base/Bytes.h"

#include <utility>

namespace Orvex::Common::AudioConfiguration {

/// A parameter record of any type, as those see it who only pass its image on.
class ITuningParams {
public:
    /// The binary image. Fails with the record's own message when the record is invalid.
    virtual Bytes Serialize() const = 0;

protected:
    // Wrappers are values and are never deleted through this interface, so it is no `Interface`.
    ~ITuningParams() = default;
};

template <class T>
class TuningParams final : public ITuningParams {
public:
    explicit TuningParams(T rawParams) : RawParams(std::move(rawParams)) {}

    void ApplyAdjustment(IParametersAdjustment<T>& adjustment) {
        if (adjustment.CanBeApplied()) {
            adjustment.Apply(RawParams);
        }
    }

    Bytes Serialize() const override { return RawParams.ToImage(); }

    T RawParams;
};

template <class T>
TuningParams<T> Wrap(T rawParams) {
    return TuningParams<T>(std::move(rawParams));
}

} // namespace Orvex::Common::AudioConfiguration
