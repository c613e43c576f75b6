/*
 * Builds toast XML from plain texts, checks it and shows it through the platform. The simpler
 * `PopToast` methods pass their arguments on to the one with buttons and an image, which fills the
 * template and ends in `PopCustomToast`. Texts are escaped as they go into the markup, and the
 * result must parse as a `ToastDocument` before it is shown. The title reader works the other way,
 * on the arguments of a toast that was activated.
 */
#include "Orvex.Common/Notifications/ToastHelper.h"

#include "base/Format.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common::Notifications {
namespace {

constexpr auto STORE_UPDATES_PAGE_LINK = "ms-windows-store://downloadsandupdates";
constexpr auto UPDATE_TOAST_HERO_IMAGE = "ms-appx:///Assets/AppIcons/Square310x150Logo.scale-400.png";
constexpr auto APPLICATION_ID = "App";

// The first placeholder takes the content of the binding, the second the whole actions element.
// Both receive finished markup, so their texts must be escaped before.
constexpr std::string_view GENERIC_TEMPLATE =
    "<toast activationType='foreground'>\r\n"
    "                       <visual>\r\n"
    "                           <binding template='ToastGeneric'>{}</binding>\r\n"
    "                       </visual>\r\n"
    "                       {}\r\n"
    "                   </toast>";

/// Fit for an element's text, and for an attribute in double quotes.
std::string Escape(std::string_view text) {
    std::string escaped;
    // Turns `a<b & "c"` into `a&lt;b &amp; &quot;c&quot;`. The apostrophe is left alone, so the
    // result does not fit an attribute in single quotes. Bytes of multi-byte UTF-8 characters pass
    // unchanged; the cast to unsigned keeps them from counting as control characters where `char`
    // is signed.
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            // A parser would turn these into blanks in an attribute.
            case '\t':
            case '\n':
            // A line feed becomes `&#10;`, which a parser gives back as a line feed.
            case '\r': escaped += Format("&#{};", static_cast<int>(c)); break;
            // XML has no way to write the other control characters.
            default: escaped += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
    return escaped;
}

std::string TextElement(std::string_view text) {
    return Format("<text>{}</text>", Escape(text));
}

// One activation type holds for all the buttons of a toast.
std::string ActionsElement(const ToastHelper::Buttons& buttons, ToastActivationType activationType) {
    std::string actions;
    for (const auto& button : buttons) {
        actions += Format(R"(<action content="{}" arguments="{}" activationType="{}"/>)", Escape(button.Text),
                          Escape(button.Arguments), activationType);
    }
    return actions.empty() ? "<actions/>" : Format("<actions>{}</actions>", actions);
}

} // namespace

ToastDocument ToastHelper::_getGenericToast(std::string_view title, const Paragraphs& paragraphs,
                                            const Buttons& buttons, ToastActivationType activationType,
                                            std::string_view imagePath) {
    // The template has no place of its own for the image, so it goes in ahead of the texts; an
    // empty path leaves the element out.
    std::string binding = imagePath.empty() ? "" : Format(R"(<image placement="hero" src="{}"/>)", Escape(imagePath));
    binding += TextElement(title);
    for (const auto& paragraph : paragraphs) {
        binding += TextElement(paragraph);
    }
    // Parses the finished text once more, so a text that escaping cannot mend, such as one with
    // broken UTF-8, raises `FormatException` here and no toast is shown.
    return ToastDocument(Format(GENERIC_TEMPLATE, binding, ActionsElement(buttons, activationType)));
}

ToastHelper::Toast ToastHelper::PopToast(std::string_view title, std::string_view content) {
    return PopToast(title, Paragraphs{std::string(content)});
}

ToastHelper::Toast ToastHelper::PopToast(std::string_view title, const Paragraphs& paragraphs) {
    // No buttons, which gives an empty `<actions/>` element.
    return PopToastWithButtons(title, paragraphs, {});
}

ToastHelper::Toast ToastHelper::PopToastWithButtons(std::string_view title, const Paragraphs& paragraphs,
                                                    const Buttons& buttons, ToastActivationType activationType) {
    return PopToastWithButtonsAndImage(title, paragraphs, "", buttons, activationType);
}

ToastHelper::Toast ToastHelper::PopToastWithButtonsAndImage(std::string_view title, const Paragraphs& paragraphs,
                                                            std::string_view imagePath, const Buttons& buttons,
                                                            ToastActivationType activationType) {
    return PopCustomToast(_getGenericToast(title, paragraphs, buttons, activationType, imagePath));
}

ToastHelper::Toast ToastHelper::PopCustomToast(std::string xml) {
    // The caller's markup is taken as it is, without escaping, and raises `FormatException` before
    // anything is shown if it is not well formed.
    return PopCustomToast(ToastDocument(std::move(xml)));
}

ToastHelper::Toast ToastHelper::PopCustomToast(const ToastDocument& document) {
    // The platform and the caller share one notification object, so the caller can go on working
    // with the toast that is shown.
    auto toast = std::make_shared<Platform::ToastNotification>(document.Xml());
    Platform::Current().Toasts->Show(APPLICATION_ID, toast);
    return toast;
}

// With `Protocol`, the button's arguments are a URI that the system opens, here the store's page
// of updates, so the application handles no activation for it.
void ToastHelper::PopUpdateNoticeToast() {
    const auto& resources = *Platform::Current().Resources;
    PopToastWithButtonsAndImage(resources.GetString("UpgradeNotice_Title"), {resources.GetString("UpgradeNotice_Text")},
                                UPDATE_TOAST_HERO_IMAGE,
                                {{resources.GetString("StoreSignInPopupGo"), STORE_UPDATES_PAGE_LINK}},
                                ToastActivationType::Protocol);
}

std::string ToastHelper::GetToastNotificationTitle(const Platform::ToastNotificationActivatedEventArgs& args) {
    constexpr std::string_view KEY = "title=";
    const auto key = args.Argument.find(KEY);
    if (key == std::string::npos) {
        return {};
    }
    // In `action=open&title=News&id=7` the key is found at 12, the value starts at 18 and ends
    // before the next `&`, which gives `News`. Without a further separator the rest of the text is
    // the value.
    const auto value = std::string_view(args.Argument).substr(key + KEY.size());
    return std::string(value.substr(0, value.find_first_of("=&")));
}

} // namespace Orvex::Common::Notifications
