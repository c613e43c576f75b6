/*
 * Pops toasts through the helper and reads back the XML that the simulated machine recorded for
 * them. This covers the built-in update notice, the escaping of caller text, the refusal of
 * malformed documents and the limit on stored toasts. The last test needs no toast at all, as it
 * only parses an activation string.
 */
#include "Orvex.Common/Notifications/ToastHelper.h"
#include "host/StandIns/Toasts.h"
#include "support/MachineFixture.h"

namespace Orvex::Common::Notifications {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ToastHelperTest : public Testing::MachineFixture {
protected:
    void SetUp() override { InstallPlatform(); }

    std::vector<std::string> Shown() const { return Host::ReadToasts(Context().Home); }
};

TEST_F(ToastHelperTest, TheUpdateNoticeHasItsImageFirstAndAButtonToTheStore) {
    ToastHelper::PopUpdateNoticeToast();
    EXPECT_THAT(
        Shown().at(0),
        AllOf(
            testing::StartsWith("<toast activationType='foreground'>\r\n"),
            HasSubstr("<binding template='ToastGeneric'>"
                      R"(<image placement="hero" src="ms-appx:///Assets/AppIcons/Square310x150Logo.scale-400.png"/>)"
                      "<text>An update is available</text>"
                      "<text>Update Aurisyn to get the latest improvements.</text></binding>"),
            HasSubstr(R"(<actions><action content="Go to the Store" )"
                      R"(arguments="ms-windows-store://downloadsandupdates" activationType="Protocol"/></actions>)")));
}

TEST_F(ToastHelperTest, TextIsNeverTakenForMarkup) {
    // The control character has no legal form in XML and turns into a space. The line feed in the
    // attribute must be written as a character reference, since a parser would normalise a raw one
    // to a space.
    const auto toast = ToastHelper::PopToastWithButtons("B&O </text>\x01", {}, {{R"(" x=")", "a=1&b=2\n"}});
    EXPECT_THAT(toast->Content(), AllOf(HasSubstr("'ToastGeneric'><text>B&amp;O &lt;/text&gt; </text></binding>"),
                                        HasSubstr(R"(content="&quot; x=&quot;" arguments="a=1&amp;b=2&#10;")")));
}

TEST_F(ToastHelperTest, ADocumentThatDoesNotParseIsNotShown) {
    // In turn: no root, an unclosed root, a bare ampersand and two roots.
    for (const auto* xml : {"", "<toast>", "<toast>a & b</toast>", "<a/><b/>"}) {
        EXPECT_THROW(ToastHelper::PopCustomToast(xml), FormatException) << xml;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastHelperTest, TheMachineKeepsTheLastTwenty) {
    for (int number = 1; number <= 22; ++number) {
        ToastHelper::PopCustomToast("<toast>" + std::to_string(number) + "</toast>");
    }
    ASSERT_EQ(Shown().size(), 20);
    // Toasts are listed oldest first, so after 22 pops numbers 1 and 2 are gone and 3 leads.
    EXPECT_EQ(Shown().front(), "<toast>3</toast>");
}

TEST_F(ToastHelperTest, ReadsTheTitleFromActivationArguments) {
    // A key that merely ends in "title" matches too, the value stops at a second equals sign, and
    // a missing title reads the same as an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"action=open&title=Hello", "Hello"}, {"subtitle=X&k=v", "X"}, {"title=a=b", "a"}, {"title=", ""}, {"a=b", ""}};
    for (const auto& [arguments, title] : cases) {
        EXPECT_EQ(ToastHelper::GetToastNotificationTitle({arguments}), title);
    }
}

} // namespace
} // namespace Orvex::Common::Notifications
