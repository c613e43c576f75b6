/*
 * Opens a window on an X display and runs the OEM program in it until that returns. The exit code
 * is 0 when it is done or help was asked for, 1 when it fails with an exception, and 2 for stray
 * arguments or a missing display.
 */
#include "AurisynOEM/Program.h"
#include "host/HostContext.h"
#include "host/Shell/Xaml.h"
#include "host/Shell/XlibScreen.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace Orvex;

    if (argc > 1) {
        const bool wantsHelp = argv[1] == std::string_view("--help");
        fmt::print(wantsHelp ? stdout : stderr,
                   "AurisynOEM takes no arguments: it shows a blank window until that is closed.\n");
        return wantsHelp ? 0 : 2;
    }
    const auto screen = Host::OpenXlibScreen("AurisynOEM");
    if (!screen) {
        fmt::print(stderr, "AurisynOEM: there is no display to open a window on; set DISPLAY to one\n");
        return 2;
    }
    try {
        Host::Xaml xaml(*screen, Host::DefaultInstallFolder());
        AurisynOEM::Program::Main(xaml);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "AurisynOEM: {}\n", failure.what());
        return 1;
    }
}
