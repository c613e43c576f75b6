/*
 * Keeps the documents of recent toasts in a StateFile and lets each shown toast time out. `Show`
 * first records the document, then parks the toast with a timer in `_onScreen`; the timer leads to
 * `_timeOut`, which takes it out again and raises its dismissal.
 */
#include "host/StandIns/Toasts.h"

#include "host/StandIns/StateFile.h"

#include <map>

namespace Orvex::Host {
namespace {

using Documents = std::vector<std::string>;
using Toast = std::shared_ptr<Platform::ToastNotification>;

constexpr std::string_view STATE_NAME = "toasts";
constexpr std::size_t KEPT_TOASTS = 20;
constexpr std::chrono::seconds TIME_ON_SCREEN{7};

class Toasts final : public Platform::IToasts, public std::enable_shared_from_this<Toasts> {
public:
    explicit Toasts(const HostContext& context) : _clock(context.Clock), _history(context.Home, STATE_NAME) {}

    void Show(std::string_view /*applicationId*/, Toast toast) override {
        _history.Update([&](Documents& documents) {
            documents.push_back(toast->Content());
            if (documents.size() > KEPT_TOASTS) {
                // With 21 documents, `end() - 20` points at the second, so just the oldest is
                // erased.
                documents.erase(documents.begin(), documents.end() - KEPT_TOASTS);
            }
        });
        // A weak reference, since this object owns the timer that owns the callback.
        auto timer = _clock->CreateTimer([self = weak_from_this(), toast] {
            if (const auto toasts = self.lock()) {
                toasts->_timeOut(toast);
            }
        });
        const std::lock_guard lock(_mutex);
        (_onScreen[toast] = std::move(timer))->Start(TIME_ON_SCREEN);
    }

private:
    void _timeOut(const Toast& toast) {
        std::unique_lock lock(_mutex);
        const auto gone = _onScreen.extract(toast);
        // The lock is released before the event is raised, because a handler may call `Show`,
        // which takes the same mutex.
        lock.unlock();
        toast->Dismissed().Raise(Platform::ToastDismissalReason::TimedOut);
    }

    std::shared_ptr<Platform::IClock> _clock;
    StateFile<Documents> _history;
    std::mutex _mutex;
    std::map<Toast, std::unique_ptr<Platform::ITimer>> _onScreen;
};

} // namespace

std::shared_ptr<Platform::IToasts> CreateToasts(const HostContext& context) {
    return std::make_shared<Toasts>(context);
}

std::vector<std::string> ReadToasts(const Home& home) {
    return *StateFile<Documents>(home, STATE_NAME).Read();
}

} // namespace Orvex::Host
