#include "platform/Platform.h"

#include "base/Exception.h"

#include <atomic>

namespace Orvex::Platform {
namespace {

/// Never destroyed, nor is one that it replaced: a worker may still hold a reference when the process ends.
struct Installation {
    Services Installed;
    const Installation* Replaced;
};

std::atomic<const Installation*> latest = nullptr;

} // namespace

void Install(Services services) {
    latest = new Installation{std::move(services), latest};
}

const Services& Current() {
    const auto* installation = latest.load();
    return Require(installation, "The platform").Installed;
}

} // namespace Orvex::Platform
