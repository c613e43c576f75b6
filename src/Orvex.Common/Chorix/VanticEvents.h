#pragma once

#include "base/Event.h"
#include "platform/Vantic.h"

namespace Orvex::Common::Chorix {

/// Raises the voice component's callback as an event, at once and on the component's thread.
class VanticEvents final : public Platform::IVanticEvent {
public:
    Event<std::string> PropertyChanged;

    void OnPropertyChanged(const std::string& json) override { PropertyChanged.Raise(json); }
};

} // namespace Orvex::Common::Chorix
