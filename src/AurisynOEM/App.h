#pragma once

#include "platform/Xaml.h"

namespace AurisynOEM {

/// The foreground application. A package must have one; all the system's work is done in the background.
class App final : public Orvex::Platform::IApplication {
public:
    explicit App(Orvex::Platform::IXaml& xaml);

    void OnLaunched(const Orvex::Platform::LaunchActivatedEventArgs& e) override;

private:
    [[noreturn]] static void OnNavigationFailed(const Orvex::Platform::PageType& sourcePageType);
    static void OnSuspending(Orvex::Platform::ISuspendingOperation* operation);

    Orvex::Platform::IXaml& _xaml;
};

} // namespace AurisynOEM
