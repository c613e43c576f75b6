/*
 * Starts the platform's application with a factory that makes the App.
 */
#include "AurisynOEM/Program.h"

#include "AurisynOEM/App.h"

namespace AurisynOEM {

void Program::Main(Orvex::Platform::IXaml& xaml) {
    xaml.Start([&] { return std::make_unique<App>(xaml); });
}

} // namespace AurisynOEM
