/*
 * Runs an application from launch to suspension around a single window. Start blocks until the
 * screen reports the window closed, then raises the suspending event and waits for the deferrals
 * that its handlers took. Frames create their pages on navigation, and components are only looked
 * up in the install folder.
 */
#include "host/Shell/Xaml.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/WorkCounter.h"

namespace Orvex::Host {
namespace {

class Frame final : public Platform::IFrame {
public:
    Platform::IPage* Content() const override { return _page.get(); }

    void Navigate(const Platform::PageType& pageType, std::string_view /*parameter*/) override {
        try {
            // Assigned only after Create has succeeded, so a failed navigation leaves the previous
            // page in place.
            _page = pageType.Create();
        } catch (const std::exception&) {
            _navigationFailed.Raise(pageType);
        }
    }

    Event<Platform::PageType>& NavigationFailed() override { return _navigationFailed; }

private:
    std::unique_ptr<Platform::IPage> _page;
    Event<Platform::PageType> _navigationFailed;
};

class SuspendingOperation final : public Platform::ISuspendingOperation {
public:
    Platform::Deferral GetDeferral() override {
        // The callback has nothing to do when called. It exists to hold the ticket, which goes
        // when the callback is destroyed.
        return Platform::Deferral([ticket = _deferrals.Begin()] {});
    }

    void WaitForDeferrals() { _deferrals.WaitUntilIdle(); }

private:
    WorkCounter _deferrals;
};

} // namespace

void Xaml::Start(const std::function<std::unique_ptr<Platform::IApplication>()>& createApplication) {
    const auto application = createApplication();
    application->OnLaunched({});
    _screen.WaitUntilClosed();

    SuspendingOperation operation;
    _suspending.Raise(&operation);
    operation.WaitForDeferrals();
}

std::shared_ptr<Platform::IFrame> Xaml::CreateFrame() {
    return std::make_shared<Frame>();
}

void Xaml::LoadComponent(std::string_view uri) {
    constexpr std::string_view PACKAGE_ROOT = "ms-appx:///";
    if (!uri.starts_with(PACKAGE_ROOT)) {
        throw ArgumentException(Format("'{}' is not a file of the package", uri));
    }
    ReadFile(_installFolder / uri.substr(PACKAGE_ROOT.size()));
}

} // namespace Orvex::Host
