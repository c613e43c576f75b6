#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvex::Common::EventTracking {

/// Texts by key, in the order in which they were added. The keys differ; a value may be absent.
using TrackParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// A failure that brings parameters of its own when it is tracked.
class IParametrized {
public:
    virtual const TrackParameters& Parameters() const = 0;

protected:
    // Exceptions are copied and never deleted through this interface, so it is no `Interface`.
    ~IParametrized() = default;
};

} // namespace Orvex::Common::EventTracking

namespace Orvex {
using Common::EventTracking::TrackParameters;
}
