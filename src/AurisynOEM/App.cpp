/*
 * Sets up the application's window: the constructor loads the markup and subscribes to suspension,
 * and a launch creates the frame, opens MainPage and activates the window.
 */
#include "AurisynOEM/App.h"

#include "AurisynOEM/MainPage.h"
#include "base/Exception.h"

namespace AurisynOEM {

using namespace Orvex::Platform;

App::App(IXaml& xaml) : _xaml(xaml) {
    _xaml.LoadComponent("ms-appx:///App.xaml");
    _xaml.Suspending().Subscribe(OnSuspending);
}

void App::OnLaunched(const LaunchActivatedEventArgs& e) {
    auto& window = _xaml.CurrentWindow();
    auto rootFrame = window.Content();
    // A repeated launch finds the frame in the window and keeps it with its page.
    if (!rootFrame) {
        rootFrame = _xaml.CreateFrame();
        rootFrame->NavigationFailed().Subscribe(OnNavigationFailed);
        window.SetContent(rootFrame);
    }
    // A prelaunch stops with an empty frame; the page and the activation wait for a real launch.
    if (e.PrelaunchActivated) {
        return;
    }
    if (!rootFrame->Content()) {
        rootFrame->Navigate({"AurisynOEM.MainPage", [this] { return std::make_unique<MainPage>(_xaml); }}, e.Arguments);
    }
    window.Activate();
}

void App::OnNavigationFailed(const PageType& sourcePageType) {
    throw Orvex::Exception("Failed to load Page " + sourcePageType.FullName);
}

void App::OnSuspending(ISuspendingOperation* operation) {
    // There is nothing to save.
    operation->GetDeferral().Complete();
}

} // namespace AurisynOEM
