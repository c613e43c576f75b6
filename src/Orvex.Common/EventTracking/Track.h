#pragma once

#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "Orvex.Common/Logger/Log.h"

#include <concepts>

namespace Orvex::Common::EventTracking {

/// A `LogContext` that may also hold parameters.
struct TrackContext : Logger::LogContext {
    template <class... Parts>
        requires((Logger::LogContextPart<Parts> || std::same_as<Parts, TrackParameters>) && ...)
    TrackContext(const Parts&... parts) {
        (Take(parts), ...);
    }

    using LogContext::Take;
    void Take(const TrackParameters& parameters) { Parameters = &parameters; }

    const TrackParameters* Parameters = nullptr;
};

/// Hands an event, or a failure, to the tracking adapter and logs it. It is called as `Log` is:
///
///     Track::Warning(Track::Params("SKU", sku), "Unrecognized QEX SKU");
///     Track::Error({failure, Track::Params("Filename", name)}, "Unable to read content of PHRTF file");
class Track {
public:
    /// With the level `None` nothing is logged.
    static void Write(LogLevel level, const TrackContext& context, CallSite site, const std::string& message);

    struct Writer {
        LogLevel Level;

        template <class... Args>
        void operator()(const TrackContext& context, Logger::LogText<Args...> text, const Args&... args) const {
            Write(Level, context, text.Site, Format<Args...>(text.String, args...));
        }

        template <class... Args>
        void operator()(Logger::LogText<Args...> text, const Args&... args) const {
            (*this)(TrackContext(), text, args...);
        }
    };

    static constexpr Writer Verbose{LogLevel::Verbose};
    static constexpr Writer Debug{LogLevel::Debug};
    static constexpr Writer Information{LogLevel::Information};
    static constexpr Writer Warning{LogLevel::Warning};
    static constexpr Writer Error{LogLevel::Error};
    static constexpr Writer Fatal{LogLevel::Fatal};
    static constexpr Writer NoLog{LogLevel::None};

    static TrackParameters Params(std::string key, std::optional<std::string> value);

    /// Raises `ArgumentException` for a key that is repeated.
    static TrackParameters Params(TrackParameters parameters);
};

} // namespace Orvex::Common::EventTracking

namespace Orvex {
using Common::EventTracking::Track;
}
