#pragma once

#include "base/Enum.h"
#include "base/Interface.h"
#include "platform/User.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Platform {

BOOST_DEFINE_ENUM_CLASS(StorePackageUpdateState, Pending, Downloading, Deploying, Completed, Canceled, OtherError,
                        ErrorLowBattery, ErrorWiFiRecommended, ErrorWiFiRequired)
BOOST_DEFINE_ENUM_CLASS(StoreQueueItemState, Active, Paused, Error, Completed, Canceled)
BOOST_DEFINE_ENUM_CLASS(StoreQueueItemExtendedState, ActivePending, ActiveDownloading, ActiveInstalling, Completed,
                        Canceled, Error, PausedLowBattery, PausedWiFiRecommended, PausedWiFiRequired)

struct StorePackageUpdate {
    std::string PackageName;
    std::string PackageFullName;
    bool Mandatory = false;

    bool operator==(const StorePackageUpdate&) const = default;
};

struct StorePackageUpdateStatus {
    StorePackageUpdateState PackageUpdateState{};
    /// From 0 to 1.
    double PackageDownloadProgress = 0;

    bool operator==(const StorePackageUpdateStatus&) const = default;
};

struct StoreQueueItemStatus {
    StoreQueueItemState PackageInstallState{};
    StoreQueueItemExtendedState PackageInstallExtendedState{};
    StorePackageUpdateStatus UpdateStatus;
    /// An HRESULT.
    std::optional<std::int32_t> ExtendedError;
};

struct StoreSendRequestResult {
    std::string Response;
    /// An HRESULT.
    std::optional<std::int32_t> ExtendedError;
};

/// A download or an installation in the store's queue.
class IStoreQueueItem : public Interface {
public:
    virtual std::optional<StoreQueueItemStatus> GetCurrentStatus() const = 0;
    virtual void CancelInstallAsync() = 0;
};

/// The store, as the running package and one user see it.
class IStoreContext : public Interface {
public:
    virtual std::optional<std::vector<StorePackageUpdate>> GetAppAndOptionalStorePackageUpdatesAsync() = 0;

    virtual bool CanSilentlyDownloadStorePackageUpdates() const = 0;

    // Both answer one status for each update that the store took on.
    virtual std::vector<StorePackageUpdateStatus>
    TrySilentDownloadAndInstallStorePackageUpdatesAsync(const std::vector<StorePackageUpdate>& updates) = 0;
    virtual std::vector<StorePackageUpdateStatus>
    RequestDownloadAndInstallStorePackageUpdatesAsync(const std::vector<StorePackageUpdate>& updates) = 0;

    virtual std::vector<std::shared_ptr<IStoreQueueItem>>
    GetStoreQueueItemsAsync(const std::vector<std::string>& storeIds) = 0;

    virtual StoreSendRequestResult SendRequestAsync(std::uint32_t requestKind, std::string_view parametersAsJson) = 0;
};

class IStore : public Interface {
public:
    virtual std::shared_ptr<IStoreContext> GetDefault() = 0;

    // Both fail for someone who is not signed in.
    virtual std::shared_ptr<IStoreContext> GetForUser(const User& user) = 0;
    virtual User GetUserFromId(std::string_view nonRoamableId) const = 0;
};

} // namespace Orvex::Platform
