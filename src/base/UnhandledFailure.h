#pragma once

#include "base/FunctionRef.h"

#include <exception>

namespace Orvex {

/// Names who hears of failures that nobody can be told of. Until then they go to standard error.
void SetUnhandledFailureHandler(void (*handler)(const std::exception&));

/// Runs work that has no caller to fail to, such as an event's handlers: its failure goes to that handler.
void RunGuarded(FunctionRef<void()> work) noexcept;

} // namespace Orvex
