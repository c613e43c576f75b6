/*
 * Drives store updates in two stages: list and request them by package, then follow or cancel them
 * by store ID through the store's queue. Each call gets its context afresh, and no update state is
 * kept here between calls. Progress checks and cancellation share `FindQueuedUpdate`, which turns
 * a missing context or queue item into an ordinary status, so that callers need only look at the
 * state and at whether there is an item.
 */
#include "Orvex.Common/Store/UpdateHelper.h"

#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Logger/Log.h"

namespace Orvex::Common::Store {
namespace {

using State = Platform::StorePackageUpdateState;

// A status read from the queue, along with the item it came from, so that a caller can cancel the
// very item it has judged.
struct QueuedUpdate {
    Platform::StorePackageUpdateStatus Status;
    /// Null when there is nothing that could be cancelled.
    std::shared_ptr<Platform::IStoreQueueItem> Item;
};

// `Canceled` is not among the errors: it also stands for an update that is not in the queue, where
// nothing is left to cancel.
bool IsError(State state) {
    return state == State::OtherError || state == State::ErrorLowBattery || state == State::ErrorWiFiRecommended ||
           state == State::ErrorWiFiRequired;
}

// Looks at the first queue item for the ID. `Item` is set only when its status could be read, so a
// non-null `Item` comes with a status from the store, while the early returns carry a substitute
// state.
QueuedUpdate FindQueuedUpdate(IWindowsStoreContext& storeContext, const std::string& storeId, CallSite site = {}) {
    const auto context = storeContext.GetCurrent();
    if (!context) {
        Log::Debug(site, "Store context is null");
        return {{State::Canceled}};
    }
    const auto items = context->GetStoreQueueItemsAsync({storeId});
    if (items.empty()) {
        Log::Debug(site, "There's no item in queue");
        return {{State::Canceled}};
    }
    const auto status = items.front()->GetCurrentStatus();
    if (!status) {
        Log::Debug(site, "Failed to retrieve status of updated item");
        // Reported as an error but without the item, so `CheckUpdateProgress` passes `OtherError`
        // on and cancels nothing.
        return {{State::OtherError}};
    }
    Log::Debug(site,
               "Package status:\n\tinstall status: {}/{}\n\tpackage update status: {}\n\tpackage download progress: {}",
               status->PackageInstallState, status->PackageInstallExtendedState,
               status->UpdateStatus.PackageUpdateState, status->UpdateStatus.PackageDownloadProgress);
    if (const auto error = status->ExtendedError) {
        // The cast makes a negative HRESULT print as its bit pattern: -2147467259 becomes
        // 0x80004005.
        const ComException failure(*error, Format("HRESULT 0x{:08X}", static_cast<std::uint32_t>(*error)));
        Log::Error({failure, site}, "Status contains error");
    }
    // An extended error is only logged. The item is still returned, and whether it gets cancelled
    // depends on the update state alone.
    return {status->UpdateStatus, items.front()};
}

} // namespace

std::vector<Platform::StorePackageUpdate> UpdateHelper::GetAppUpdates() {
    const auto context = _storeContext->GetCurrent();
    if (!context) {
        Log::Debug("Store context is null");
        return {};
    }
    try {
        Log::Debug("Starting GetAppAndOptionalStorePackageUpdatesAsync");
        auto updates = context->GetAppAndOptionalStorePackageUpdatesAsync();
        // Null means that the store gave no list at all; it is answered like an empty one.
        if (!updates) {
            Log::Debug("There are no app and optional store package updates. Package updates are null");
            return {};
        }
        Log::Debug("Finished GetAppAndOptionalStorePackageUpdatesAsync, available updates count: {}", updates->size());
        for (const auto& update : *updates) {
            Log::Debug("Update detected for: {}, {} mandatory", update.PackageName, update.Mandatory ? "is" : "not");
        }
        return std::move(*updates);
    } catch (const std::exception& failure) {
        Track::Debug(failure, "Unexpected error when enumerating updates");
        return {};
    }
}

State UpdateHelper::RequestDownloadAndInstallStorePackageUpdates(const Platform::StorePackageUpdate& package,
                                                                 bool silentDownload) {
    const auto context = _storeContext->GetCurrent();
    if (!context) {
        Log::Debug("Store context is null, cancelling updates for package {}", package.PackageFullName);
        return State::Canceled;
    }
    // The store is asked for its permission only if the caller wants silence. If either says no,
    // the request takes the route that asks the user.
    const bool isSilent = silentDownload && context->CanSilentlyDownloadStorePackageUpdates();
    Log::Debug("Starting {}silent download request", isSilent ? "" : "non-");
    const auto statuses = isSilent ? context->TrySilentDownloadAndInstallStorePackageUpdatesAsync({package})
                                   : context->RequestDownloadAndInstallStorePackageUpdatesAsync({package});
    // An empty list of statuses counts as `Pending`. Otherwise the first entry decides, as just
    // one package was passed in.
    const auto state = statuses.empty() ? State::Pending : statuses.front().PackageUpdateState;
    if (state == State::Completed) {
        Log::Debug("Update succeeded :{}", state);
    } else {
        Log::Debug("Update download failed, state: {}", state);
    }
    return state;
}

Platform::StorePackageUpdateStatus UpdateHelper::CheckUpdateProgress(const std::string& storeId) {
    const auto update = FindQueuedUpdate(*_storeContext, storeId);
    if (update.Item && IsError(update.Status.PackageUpdateState)) {
        Log::Debug("Something went wrong, cancelling update...");
        update.Item->CancelInstallAsync();
    }
    // The status was copied before the cancellation, so the caller still sees the error that led
    // to it.
    return update.Status;
}

State UpdateHelper::TryCancelUpdate(const std::string& storeId) {
    const auto update = FindQueuedUpdate(*_storeContext, storeId);
    // With no item the answer is the substitute state, for example `Canceled` when the queue holds
    // nothing for this ID.
    if (update.Item) {
        Log::Debug("Cancelling update...");
        update.Item->CancelInstallAsync();
    }
    return update.Status.PackageUpdateState;
}

} // namespace Orvex::Common::Store
