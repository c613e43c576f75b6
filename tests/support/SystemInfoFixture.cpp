/*
 * Rebuilds the package and resources services on an install folder inside the machine's home, so
 * that edits leave the original alone.
 */
#include "support/SystemInfoFixture.h"

#include "host/StandIns/Package.h"

namespace Orvex::Testing {

std::filesystem::path SystemInfoFixture::UseOwnInstallFolder() {
    auto context = Context();
    context.InstallFolder = context.Home.Root() / "install";
    // The source comes from a fresh `Context()`, because the local copy already names the
    // destination.
    std::filesystem::copy(Context().InstallFolder, context.InstallFolder, std::filesystem::copy_options::recursive);
    Replace(&Platform::Services::Package, Host::CreatePackage(context));
    Replace(&Platform::Services::Resources, Host::CreateResources(context));
    return context.InstallFolder;
}

} // namespace Orvex::Testing
