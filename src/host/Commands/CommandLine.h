#pragma once

#include "platform/Activation.h"

namespace Orvex::Host {

/// Runs one command of the program, and answers its exit code. The caller then ends the process without running
/// destructors, because workers may still be polling.
int RunCommandLine(int argc, const char* const* argv, const Platform::IActivationFactory& module);

} // namespace Orvex::Host
