#pragma once

#include "base/Exception.h"
#include "base/FunctionRef.h"

#include <string>

namespace Orvex::Testing {

/// "Kind: message" of what the action raises; empty when it raises nothing.
inline std::string FailureOf(FunctionRef<void()> action) {
    try {
        action();
        return {};
    } catch (const std::exception& failure) {
        return KindNameOf(failure) + ": " + failure.what();
    }
}

} // namespace Orvex::Testing
