/*
 * Runs UpdateHelper and RequestsHelper against a simulated store whose users, pending updates and
 * connection are set by the JSON given to Start. Both helpers take the store context that the
 * fixture registers, so what they can do depends on the user that context holds and on the state
 * of the machine. ChangeMachine edits the machine in the middle of a test, and later calls see the
 * new conditions. Outcomes are checked as returned values and, where two paths return the same
 * value, by counting log entries.
 */
#include "Orvex.Common/Store/RequestsHelper.h"
#include "Orvex.Common/Store/UpdateHelper.h"
#include "Orvex.Common/Store/WindowsStoreContext.h"
#include "support/SystemInfoFixture.h"

namespace Orvex::Common::Store {
namespace {

using enum Platform::StorePackageUpdateState;
using Status = Platform::StorePackageUpdateStatus;

class StoreTest : public Testing::SystemInfoFixture {
protected:
    // Tests call this again for each use. A user switched through one call must still be in effect
    // through the next, so the choice has to outlive a single call.
    static std::shared_ptr<IWindowsStoreContext> StoreContext() {
        return DependencyManager::RegisterAndResolve<IWindowsStoreContext, WindowsStoreContext>();
    }
};

TEST_F(StoreTest, AConsoleHasAContextOnlyForARememberedUserWhoIsSignedIn) {
    Start(R"({"system": {"family": "Windows.Xbox"}, "store": {"users": ["ann"]}})");
    UpdateHelper updates(StoreContext());
    // Without a context nothing throws: the list is empty, update operations report Canceled and
    // the review is false. Five calls yield four messages, so a call added here need not raise the
    // count by one.
    EXPECT_TRUE(updates.GetAppUpdates().empty());
    EXPECT_EQ(updates.RequestDownloadAndInstallStorePackageUpdates({}), Canceled);
    EXPECT_EQ(updates.CheckUpdateProgress("A"), (Status{Canceled, 0}));
    EXPECT_EQ(updates.TryCancelUpdate("A"), Canceled);
    EXPECT_FALSE(RequestsHelper(StoreContext()).RequestInAppReview());
    EXPECT_EQ(Logged("Store context is null"), 4);

    StoreContext()->SwitchUser(Platform::User{"ann"});
    EXPECT_NE(StoreContext()->GetCurrent(), nullptr);

    // The store lists only ann. A failed lookup must clear the context instead of leaving ann's in
    // place.
    StoreContext()->SwitchUser(Platform::User{"bob"});
    EXPECT_EQ(StoreContext()->GetCurrent(), nullptr);
    EXPECT_EQ(Logged("Failed to get user with ID: bob"), 1);

    StoreContext()->SwitchUser(std::nullopt);
    EXPECT_FALSE(Settings().IsInSettings<std::string>(Storage::StorageType::Common, "WindowsStoreContext_User"));
}

TEST_F(StoreTest, DownloadsSilentlyOnlyWhenBothSidesAgree) {
    Start(R"({"store": {"updates": [{"name": "App", "storeId": "A", "mandatory": true}]}})");
    UpdateHelper updates(StoreContext());
    const auto update = updates.GetAppUpdates().at(0);
    EXPECT_EQ(Logged("Update detected for: App, is mandatory"), 1);

    // The caller agrees to a silent download by default. Call one has both consents, call two
    // lacks the caller's and call three lacks the machine's, which gives one silent and two
    // non-silent requests. All three return Completed, so only the log tells them apart.
    EXPECT_EQ(updates.RequestDownloadAndInstallStorePackageUpdates(update), Completed);
    EXPECT_EQ(updates.RequestDownloadAndInstallStorePackageUpdates(update, false), Completed);
    ChangeMachine([](auto& machine) { machine.Store.SilentDownloads = false; });
    EXPECT_EQ(updates.RequestDownloadAndInstallStorePackageUpdates(update), Completed);
    EXPECT_EQ(Logged("Starting silent download request"), 1);
    EXPECT_EQ(Logged("Starting non-silent download request"), 2);

    EXPECT_EQ(updates.RequestDownloadAndInstallStorePackageUpdates({"Unknown"}), Pending);
}

TEST_F(StoreTest, CancelsAnUpdateOnRequestOrWhenItHasFailed) {
    Start(R"({"store": {"updates": [{"storeId": "A", "state": "Downloading", "progress": 0.5},
                                    {"storeId": "B", "state": "ErrorWiFiRequired", "progress": 0.25}]}})");
    UpdateHelper updates(StoreContext());
    EXPECT_EQ(updates.CheckUpdateProgress("A"), (Status{Downloading, 0.5}));
    EXPECT_EQ(Logged("Package status:\n\tinstall status: Active/ActiveDownloading\n\tpackage update status: "
                     "Downloading\n\tpackage download progress: 0.5"),
              1);
    // The return value is the state the update was in when the cancel was requested; the
    // cancellation shows up in the next progress check.
    EXPECT_EQ(updates.TryCancelUpdate("A"), Downloading);
    EXPECT_EQ(updates.CheckUpdateProgress("A").PackageUpdateState, Canceled);

    // Checking a failed update has a side effect: the first check reports the error and its
    // progress, and the second already finds the update canceled.
    EXPECT_EQ(updates.CheckUpdateProgress("B"), (Status{ErrorWiFiRequired, 0.25}));
    EXPECT_EQ(updates.CheckUpdateProgress("B").PackageUpdateState, Canceled);
    EXPECT_EQ(updates.CheckUpdateProgress("C"), (Status{Canceled, 0}));
}

TEST_F(StoreTest, AReviewCountsOnlyWhenTheStoreSaysSuccess) {
    Start();
    EXPECT_TRUE(RequestsHelper(StoreContext()).RequestInAppReview());
    ChangeMachine([](auto& machine) { machine.Store.Review = "aborted"; });
    EXPECT_FALSE(RequestsHelper(StoreContext()).RequestInAppReview());
}

TEST_F(StoreTest, AFailingStoreFailsOnlyTheOperationsOnOneUpdate) {
    Start(R"({"system": {"online": false}})");
    // Listing and reviewing turn the store's failure into an empty or false result, but progress
    // checks let the ComException through, so their callers must handle it.
    EXPECT_TRUE(UpdateHelper(StoreContext()).GetAppUpdates().empty());
    EXPECT_FALSE(RequestsHelper(StoreContext()).RequestInAppReview());
    EXPECT_THROW(UpdateHelper(StoreContext()).CheckUpdateProgress("A"), ComException);
}

} // namespace
} // namespace Orvex::Common::Store
