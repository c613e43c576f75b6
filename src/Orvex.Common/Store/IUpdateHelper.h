#pragma once

#include "base/Interface.h"
#include "platform/Store.h"

namespace Orvex::Common::Store {

/// Finds, downloads, follows and cancels the package's store updates. Without a store context there are no updates, and
/// the state of any is `Canceled`.
class IUpdateHelper : public Interface {
public:
    /// Empty when the store fails.
    virtual std::vector<Platform::StorePackageUpdate> GetAppUpdates() = 0;

    /// Asks the user first, unless the download is to be silent and the store allows that.
    virtual Platform::StorePackageUpdateState
    RequestDownloadAndInstallStorePackageUpdates(const Platform::StorePackageUpdate& package, bool silentDownload) = 0;

    Platform::StorePackageUpdateState
    RequestDownloadAndInstallStorePackageUpdates(const Platform::StorePackageUpdate& package) {
        return RequestDownloadAndInstallStorePackageUpdates(package, true);
    }

    /// Cancels an update that has run into an error, and still answers that error.
    virtual Platform::StorePackageUpdateStatus CheckUpdateProgress(const std::string& storeId) = 0;

    /// Answers the state that the update had before.
    virtual Platform::StorePackageUpdateState TryCancelUpdate(const std::string& storeId) = 0;
};

} // namespace Orvex::Common::Store
