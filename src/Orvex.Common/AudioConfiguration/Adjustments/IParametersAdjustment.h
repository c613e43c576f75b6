#pragma once

#include "base/Interface.h"

namespace Orvex::Common::AudioConfiguration {

/// One step on the way from a preset, or a monitor's tuning, to the record that a renderer runs with.
///
/// An adjustment serves one call of a configuration manager, and only borrows what it is built from.
template <class T>
class IParametersAdjustment : public Interface {
public:
    /// Gathers what the step needs. May wait.
    virtual void Init() {}

    /// Meaningful after `Init`.
    virtual bool CanBeApplied() const = 0;

    /// Changes fields of the record, or replaces it. Called at most once.
    virtual void Apply(T& parameters) = 0;
};

} // namespace Orvex::Common::AudioConfiguration
