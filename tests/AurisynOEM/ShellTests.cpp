#include "AurisynOEM/App.h"
#include "base/Text.h"
#include "host/HostContext.h"
#include "host/Shell/Xaml.h"
#include "support/Eventually.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

// Last, since it defines macros with common names.
#include <X11/Xlib.h>

namespace AurisynOEM {
namespace {

using namespace Orvex;
using namespace Orvex::Testing;
using testing::HasSubstr;

struct CountingScreen final : Host::IScreen {
    void ShowWindow() override { ++TimesShown; }
    void WaitUntilClosed() override {}

    int TimesShown = 0;
};

TEST(Shell, APrelaunchShowsNothingAndASecondLaunchKeepsThePage) {
    CountingScreen screen;
    Host::Xaml xaml(screen, Host::DefaultInstallFolder());
    App app(xaml);

    app.OnLaunched({.PrelaunchActivated = true});
    const auto frame = xaml.CurrentWindow().Content();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->Content());
    EXPECT_EQ(screen.TimesShown, 0);

    app.OnLaunched({});
    const auto* page = frame->Content();
    ASSERT_TRUE(page);

    app.OnLaunched({});
    EXPECT_EQ(xaml.CurrentWindow().Content(), frame);
    EXPECT_EQ(frame->Content(), page);
    EXPECT_EQ(screen.TimesShown, 2);
}

TEST(Shell, APageThatCannotBeLoadedFailsTheLaunch) {
    const TemporaryFolder package;
    std::filesystem::copy(Host::DefaultInstallFolder() / "App.xaml", package.Path());
    CountingScreen screen;
    Host::Xaml xaml(screen, package.Path());

    EXPECT_THAT([&] { App(xaml).OnLaunched({}); },
                testing::ThrowsMessage<Exception>("Failed to load Page AurisynOEM.MainPage"));
}

TEST(Shell, WithoutADisplayItSaysSo) {
    const auto outcome = Process(ProgramPath("AurisynOEM"), {}, {"DISPLAY="}).Wait();
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_THAT(outcome.Errors, HasSubstr("no display"));
}

Window VisibleWindow(Display* display) {
    Window root = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, XDefaultRootWindow(display), &root, &root, &children, &count);
    const Window window = count == 1 ? children[0] : 0;
    XFree(children);
    XWindowAttributes attributes{};
    return window && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable ? window
                                                                                                              : 0;
}

/// What a window manager sends when the user closes a window.
void Close(Display* display, Window window) {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

TEST(Shell, ItShowsOneWindowAndEndsWhenThatIsClosed) {
    Process server("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const auto name = ":" + std::string(Trim(server.Output()));
    Display* display = XOpenDisplay(name.c_str());
    ASSERT_TRUE(display);

    Process shell(ProgramPath("AurisynOEM"), {}, {"DISPLAY=" + name});
    ASSERT_TRUE(Eventually([&] { return VisibleWindow(display) != 0; })) << shell.Errors();
    Close(display, VisibleWindow(display));
    EXPECT_EQ(shell.Wait().ExitCode, 0);

    XCloseDisplay(display);
    server.Signal(SIGTERM);
    server.Wait();
}

} // namespace
} // namespace AurisynOEM
