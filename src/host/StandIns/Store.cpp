/*
 * Plays an app store out of the machine's description. A Store hands out contexts, a context lists
 * updates, accepts requests for them and makes queue items, and a queue item reports on one update
 * or cancels it. Nothing is downloaded: state and progress are what the description says. The one
 * thing remembered is the list of cancelled store ids, which a context shares with its queue
 * items; a cancel adds an id and a new download request removes it. What needs the store goes
 * through `_reachStore`, which throws while the machine is offline.
 */
#include "host/StandIns/Store.h"

#include "host/StandIns/StateFile.h"

#include <algorithm>
#include <map>

namespace Orvex::Host {
namespace {

using Platform::StorePackageUpdate;
using Platform::StorePackageUpdateState;
using Platform::StorePackageUpdateStatus;
using CancelledIds = StateFile<std::vector<std::string>>;

// The literal lies above the range of int32, so the cast wraps it to the negative number that an
// HRESULT is: 0x80072EE7 becomes -2147012889.
constexpr auto NO_NETWORK = static_cast<std::int32_t>(0x80072EE7);
constexpr auto UNSPECIFIED_FAILURE = static_cast<std::int32_t>(0x80004005);
constexpr std::uint32_t REVIEW_REQUEST = 16;

bool Has(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

Platform::StoreQueueItemStatus QueueStatusOf(StorePackageUpdateStatus update) {
    using State = Platform::StoreQueueItemState;
    using Extended = Platform::StoreQueueItemExtendedState;
    switch (update.PackageUpdateState) {
        case StorePackageUpdateState::Pending: return {State::Active, Extended::ActivePending, update};
        case StorePackageUpdateState::Downloading: return {State::Active, Extended::ActiveDownloading, update};
        case StorePackageUpdateState::Deploying: return {State::Active, Extended::ActiveInstalling, update};
        case StorePackageUpdateState::Completed: return {State::Completed, Extended::Completed, update};
        case StorePackageUpdateState::Canceled: return {State::Canceled, Extended::Canceled, update};
        case StorePackageUpdateState::ErrorLowBattery: return {State::Paused, Extended::PausedLowBattery, update};
        case StorePackageUpdateState::ErrorWiFiRecommended:
            return {State::Paused, Extended::PausedWiFiRecommended, update};
        case StorePackageUpdateState::ErrorWiFiRequired: return {State::Paused, Extended::PausedWiFiRequired, update};
        // States without a case of their own end up here, and this is the only result that sets an
        // error code.
        default: return {State::Error, Extended::Error, update, UNSPECIFIED_FAILURE};
    }
}

class QueueItem final : public Platform::IStoreQueueItem {
public:
    QueueItem(StoreUpdateDescription update, std::shared_ptr<CancelledIds> cancelled)
        : _update(std::move(update)), _cancelled(std::move(cancelled)) {}

    std::optional<Platform::StoreQueueItemStatus> GetCurrentStatus() const override {
        // The cancelled ids are read anew on each call, so a cancel made through another item or
        // another process shows up here. It hides the described state but leaves the progress as
        // it was. `_update` is a copy from the time the item was made, so later changes of the
        // description do not reach it.
        const bool isCancelled = Has(*_cancelled->Read(), _update.StoreId);
        return QueueStatusOf({isCancelled ? StorePackageUpdateState::Canceled : _update.State, _update.Progress});
    }

    void CancelInstallAsync() override {
        _cancelled->Update([this](auto& ids) {
            // Adding an id just once keeps the list free of duplicates, and a second cancel leaves
            // the state equal, so `Update` writes nothing.
            if (!Has(ids, _update.StoreId)) {
                ids.push_back(_update.StoreId);
            }
        });
    }

private:
    StoreUpdateDescription _update;
    std::shared_ptr<CancelledIds> _cancelled;
};

class StoreContext final : public Platform::IStoreContext {
public:
    explicit StoreContext(const HostContext& context)
        : _machine(context.Machine), _cancelled(std::make_shared<CancelledIds>(context.Home, "cancelled-updates")) {}

    std::optional<std::vector<StorePackageUpdate>> GetAppAndOptionalStorePackageUpdatesAsync() override {
        std::vector<StorePackageUpdate> updates;
        for (const auto& update : _reachStore().Updates) {
            // The second value joins name and store id: "Voice" with the id "9ABC" gives
            // "Voice_9ABC".
            updates.push_back({update.Name, Format("{}_{}", update.Name, update.StoreId), update.Mandatory});
        }
        return updates;
    }

    // Does not pass through `_reachStore`, so it also answers while the machine is offline.
    bool CanSilentlyDownloadStorePackageUpdates() const override {
        return _machine->Description()->Store.SilentDownloads;
    }

    std::vector<StorePackageUpdateStatus>
    TrySilentDownloadAndInstallStorePackageUpdatesAsync(const std::vector<StorePackageUpdate>& updates) override {
        // Where silent downloads are off, the empty list is returned before the store is reached,
        // so being offline does not throw in that case.
        return CanSilentlyDownloadStorePackageUpdates() ? RequestDownloadAndInstallStorePackageUpdatesAsync(updates)
                                                        : std::vector<StorePackageUpdateStatus>();
    }

    std::vector<StorePackageUpdateStatus>
    RequestDownloadAndInstallStorePackageUpdatesAsync(const std::vector<StorePackageUpdate>& updates) override {
        std::vector<StorePackageUpdateStatus> statuses;
        // Walking the store's updates rather than the requested ones drops packages the store does
        // not know, gives one status for a package that was requested twice, and keeps the order
        // of the description.
        for (const auto& update : _reachStore().Updates) {
            if (std::ranges::count(updates, update.Name, &StorePackageUpdate::PackageName) != 0) {
                // Asking again lifts an earlier cancel, so queue items for this id go back to
                // showing the described state. If the id was not cancelled, nothing is written.
                _cancelled->Update([&](auto& ids) { std::erase(ids, update.StoreId); });
                statuses.push_back({update.State, update.Progress});
            }
        }
        return statuses;
    }

    std::vector<std::shared_ptr<Platform::IStoreQueueItem>>
    GetStoreQueueItemsAsync(const std::vector<std::string>& storeIds) override {
        std::vector<std::shared_ptr<Platform::IStoreQueueItem>> items;
        for (const auto& update : _reachStore().Updates) {
            if (Has(storeIds, update.StoreId)) {
                items.push_back(std::make_shared<QueueItem>(update, _cancelled));
            }
        }
        return items;
    }

    Platform::StoreSendRequestResult SendRequestAsync(std::uint32_t requestKind,
                                                      std::string_view /*parametersAsJson*/) override {
        // The kind is checked before the store is reached, so an unsupported one yields an error
        // result even offline, where a review request would throw.
        if (requestKind != REVIEW_REQUEST) {
            return {.ExtendedError = UNSPECIFIED_FAILURE};
        }
        return {SerializeJson(std::map<std::string, std::string>{{"status", _reachStore().Review}})};
    }

private:
    // Answers a copy, since `machine` holds the description only until this method returns.
    StoreDescription _reachStore() const {
        const auto machine = _machine->Description();
        if (!machine->System.Online) {
            throw ComException(NO_NETWORK, "The store cannot be reached");
        }
        return machine->Store;
    }

    std::shared_ptr<Machine> _machine;
    std::shared_ptr<CancelledIds> _cancelled;
};

class Store final : public Platform::IStore {
public:
    explicit Store(HostContext context) : _context(std::move(context)) {}

    // Each context has a StateFile object of its own. They all use the same state name within the
    // home, so a cancel made in one context reaches the others through the file.
    std::shared_ptr<Platform::IStoreContext> GetDefault() override { return std::make_shared<StoreContext>(_context); }

    std::shared_ptr<Platform::IStoreContext> GetForUser(const Platform::User& user) override {
        // The id is only checked. The context that follows is the same kind for every user, so
        // cancelled updates are not kept apart by user.
        _requireSignedIn(user.NonRoamableId);
        return GetDefault();
    }

    Platform::User GetUserFromId(std::string_view nonRoamableId) const override {
        _requireSignedIn(nonRoamableId);
        return {std::string(nonRoamableId)};
    }

private:
    void _requireSignedIn(std::string_view id) const {
        if (!Has(_context.Machine->Description()->Store.Users, id)) {
            throw ArgumentException("The user is not signed in");
        }
    }

    HostContext _context;
};

} // namespace

std::shared_ptr<Platform::IStore> CreateStore(const HostContext& context) {
    return std::make_shared<Store>(context);
}

} // namespace Orvex::Host
