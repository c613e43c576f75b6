#pragma once

#include "platform/Xaml.h"

namespace AurisynOEM::Program {

/// The package's foreground entry. Returns when the window has been closed.
void Main(Orvex::Platform::IXaml& xaml);

} // namespace AurisynOEM::Program
