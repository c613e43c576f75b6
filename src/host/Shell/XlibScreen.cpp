/*
 * Shows one blank Xlib window and waits for the user to close it. The screen owns the display
 * connection from its construction on, and closing that connection also destroys the window.
 */
#include "host/Shell/XlibScreen.h"

#include <X11/Xlib.h>

namespace Orvex::Host {
namespace {

constexpr unsigned WIDTH = 800;
constexpr unsigned HEIGHT = 600;

class XlibScreen final : public IScreen {
public:
    XlibScreen(Display* display, const char* title)
        : _display(display),
          _deleteWindow(XInternAtom(display, "WM_DELETE_WINDOW", False)),
          _window(XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, WIDTH, HEIGHT, 0, 0,
                                      XWhitePixel(display, XDefaultScreen(display)))) {
        XStoreName(_display, _window, title);
        // Without this protocol, a window manager would typically cut the connection on closing,
        // instead of sending the message that _closesWindow looks for.
        XSetWMProtocols(_display, _window, &_deleteWindow, 1);
        // Needed for DestroyNotify; client messages arrive whatever the mask.
        XSelectInput(_display, _window, StructureNotifyMask);
    }

    ~XlibScreen() override { XCloseDisplay(_display); }

    // Xlib may buffer the request until XNextEvent in WaitUntilClosed flushes it.
    void ShowWindow() override { XMapRaised(_display, _window); }

    void WaitUntilClosed() override {
        XEvent event{};
        do {
            XNextEvent(_display, &event);
        } while (!_closesWindow(event));
    }

private:
    bool _closesWindow(const XEvent& event) const {
        return event.type == DestroyNotify ||
               (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == _deleteWindow);
    }

    Display* _display;
    Atom _deleteWindow;
    Window _window;
};

} // namespace

std::unique_ptr<IScreen> OpenXlibScreen(const char* title) {
    Display* display = XOpenDisplay(nullptr);
    return display ? std::make_unique<XlibScreen>(display, title) : nullptr;
}

} // namespace Orvex::Host
