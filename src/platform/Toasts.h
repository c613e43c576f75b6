#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Interface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(ToastDismissalReason, UserCanceled, ApplicationHidden, TimedOut)

/// A toast. The platform raises its events on a thread of its own.
class ToastNotification {
public:
    explicit ToastNotification(std::string content) : _content(std::move(content)) {}

    /// The toast's XML document.
    const std::string& Content() const { return _content; }

    Event<ToastDismissalReason>& Dismissed() { return _dismissed; }

    /// Carries an HRESULT.
    Event<std::int32_t>& Failed() { return _failed; }

private:
    std::string _content;
    Event<ToastDismissalReason> _dismissed;
    Event<std::int32_t> _failed;
};

struct ToastNotificationActivatedEventArgs {
    std::string Argument;
};

class IToasts : public Interface {
public:
    /// The platform keeps the toast until it has gone from the screen.
    virtual void Show(std::string_view applicationId, std::shared_ptr<ToastNotification> toast) = 0;
};

} // namespace Orvex::Platform
