#include "host/HostContext.h"

#include <algorithm>

namespace Orvex::Host {

bool HostContext::IsInstalled(std::string_view packageFamilyName) const {
    return packageFamilyName == PackageFamilyName ||
           std::ranges::count(Machine->Description()->Packages, packageFamilyName) > 0;
}

std::filesystem::path DefaultInstallFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

} // namespace Orvex::Host
