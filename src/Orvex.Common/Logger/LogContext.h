#pragma once

#include "Orvex.Common/DependencyContainer/CallerInfo.h"
#include "base/CallSite.h"
#include "base/Format.h"

#include <concepts>
#include <exception>
#include <optional>
#include <source_location>
#include <type_traits>

namespace Orvex::Common::Logger {

/// Asks for the call stack at the end of a line.
struct WithStack {};

template <class T>
concept LogContextPart = std::derived_from<T, std::exception> || std::same_as<T, CallerInfo> ||
                         std::same_as<T, CallSite> || std::same_as<T, WithStack>;

/// What goes with a line besides its text, in any order: a failure, the activation that it belongs to, a call site in
/// place of the caller's own, `WithStack`. It refers to its parts, so it is only ever a temporary.
struct LogContext {
    template <LogContextPart... Parts>
    LogContext(const Parts&... parts) {
        (Take(parts), ...);
    }

    void Take(const std::exception& failure) { Failure = &failure; }
    void Take(const CallerInfo& caller) { Caller = &caller; }
    void Take(CallSite site) { Site = site; }
    void Take(WithStack /*unused*/) { WantsStack = true; }

    const std::exception* Failure = nullptr;
    const CallerInfo* Caller = nullptr;
    std::optional<CallSite> Site;
    bool WantsStack = false;
};

/// A line's format string, with the place where it stands.
template <class... Args>
struct LocatedFormat {
    template <std::convertible_to<std::string_view> Text>
    consteval LocatedFormat(const Text& text, std::source_location location = std::source_location::current())
        : String(text), Site(location) {}

    FormatString<Args...> String;
    CallSite Site;
};

template <class... Args>
using LogText = std::type_identity_t<LocatedFormat<Args...>>;

} // namespace Orvex::Common::Logger
