/*
 * Declares how toasts are made and shown, from a title with one line of text up to XML written by
 * the caller. The methods are static and keep no state; those that return a `Toast` give back the
 * notification that was handed to the platform.
 */
#pragma once

#include "Orvex.Common/Notifications/ToastDocument.h"
#include "base/Enum.h"
#include "platform/Toasts.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common::Notifications {

// Formatted as it is into the `activationType` attribute of each button.
BOOST_DEFINE_ENUM_CLASS(ToastActivationType, Foreground, Background, Protocol, System)

struct ToastButton {
    // The label; it is escaped when the XML is built, so it must not be escaped before.
    std::string Text;
    // What activation passes on, or with `Protocol` the URI to open.
    std::string Arguments;
};

/// Shows the application's toasts. Texts are plain text, never markup. Failures reach the caller.
class ToastHelper {
public:
    using Toast = std::shared_ptr<Platform::ToastNotification>;
    using Paragraphs = std::vector<std::string>;
    using Buttons = std::vector<ToastButton>;

    static Toast PopToast(std::string_view title, std::string_view content);
    static Toast PopToast(std::string_view title, const Paragraphs& paragraphs);
    static Toast PopToastWithButtons(std::string_view title, const Paragraphs& paragraphs, const Buttons& buttons,
                                     ToastActivationType activationType = ToastActivationType::Foreground);
    static Toast PopToastWithButtonsAndImage(std::string_view title, const Paragraphs& paragraphs,
                                             std::string_view imagePath, const Buttons& buttons,
                                             ToastActivationType activationType = ToastActivationType::Foreground);
    // Parses the text first, and raises `FormatException` if it is not well formed.
    static Toast PopCustomToast(std::string xml);
    // Skips that check, since a `ToastDocument` has passed it already.
    static Toast PopCustomToast(const ToastDocument& document);
    static void PopUpdateNoticeToast();

    /// The value of "title=" in an activated toast's arguments, or empty.
    static std::string GetToastNotificationTitle(const Platform::ToastNotificationActivatedEventArgs& args);

private:
    static ToastDocument _getGenericToast(std::string_view title, const Paragraphs& paragraphs, const Buttons& buttons,
                                          ToastActivationType activationType, std::string_view imagePath);
};

} // namespace Orvex::Common::Notifications
