/*
 * Carries out the store update operations on top of a shared context provider, which is asked
 * again for each operation instead of its context being held. The using-declaration matters:
 * overriding the two-argument request would otherwise hide the one-argument form, which defaults
 * to a silent download, from callers that hold this class.
 */
#pragma once

#include "Orvex.Common/Store/IUpdateHelper.h"
#include "Orvex.Common/Store/IWindowsStoreContext.h"

#include <utility>

namespace Orvex::Common::Store {

class UpdateHelper final : public IUpdateHelper {
public:
    explicit UpdateHelper(std::shared_ptr<IWindowsStoreContext> storeContext)
        : _storeContext(std::move(storeContext)) {}

    using IUpdateHelper::RequestDownloadAndInstallStorePackageUpdates;

    std::vector<Platform::StorePackageUpdate> GetAppUpdates() override;
    Platform::StorePackageUpdateState
    RequestDownloadAndInstallStorePackageUpdates(const Platform::StorePackageUpdate& package,
                                                 bool silentDownload) override;
    Platform::StorePackageUpdateStatus CheckUpdateProgress(const std::string& storeId) override;
    Platform::StorePackageUpdateState TryCancelUpdate(const std::string& storeId) override;

private:
    std::shared_ptr<IWindowsStoreContext> _storeContext;
};

} // namespace Orvex::Common::Store
