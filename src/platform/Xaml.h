#pragma once

#include "base/Event.h"
#include "base/Interface.h"
#include "platform/Deferral.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The foreground application model. All of it is used on one thread.
namespace Orvex::Platform {

class IPage : public Interface {};

struct PageType {
    std::string FullName;
    std::function<std::unique_ptr<IPage>()> Create;
};

class IFrame : public Interface {
public:
    /// Null until a navigation has succeeded.
    virtual IPage* Content() const = 0;
    virtual void Navigate(const PageType& pageType, std::string_view parameter) = 0;

    /// A page could not be made. A handler's failure leaves `Navigate`.
    virtual Event<PageType>& NavigationFailed() = 0;
};

class IWindow : public Interface {
public:
    virtual std::shared_ptr<IFrame> Content() const = 0;
    virtual void SetContent(std::shared_ptr<IFrame> frame) = 0;

    /// Shows the window, in front.
    virtual void Activate() = 0;
};

struct LaunchActivatedEventArgs {
    std::string Arguments;
    /// The platform starts the application ahead of need; nothing may be shown yet.
    bool PrelaunchActivated = false;
};

class ISuspendingOperation : public Interface {
public:
    virtual Deferral GetDeferral() = 0;
};

class IApplication : public Interface {
public:
    virtual void OnLaunched(const LaunchActivatedEventArgs& e) = 0;
};

class IXaml : public Interface {
public:
    /// Makes the application and launches it. Returns when its window has been closed.
    virtual void Start(const std::function<std::unique_ptr<IApplication>()>& createApplication) = 0;

    virtual IWindow& CurrentWindow() = 0;
    virtual std::shared_ptr<IFrame> CreateFrame() = 0;

    /// Loads markup of the package, named as "ms-appx:///<file>".
    virtual void LoadComponent(std::string_view uri) = 0;

    virtual Event<ISuspendingOperation*>& Suspending() = 0;
};

} // namespace Orvex::Platform
