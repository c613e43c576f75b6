#include "fuzz/Harness.h"

#include "Orvex.SpatialCodecs/ActivationFactory.h"
#include "base/Files.h"
#include "host/Machine/ExampleMachines.h"
#include "host/Runtime.h"
#include "support/TemporaryFolder.h"
#include "support/TestClock.h"

#include <cstdio>
#include <cstdlib>

namespace Orvex::Fuzz {
namespace {

Host::HostContext CreateContext(const std::filesystem::path& folder) {
    const auto examples = Host::ExampleMachines();
    const auto machine = std::ranges::find(examples, "gaming-pc", &Host::ExampleMachine::Name)->Json;
    const Host::Home home(folder);
    home.Create(Host::DEFAULT_PACKAGE_FAMILY_NAME);
    ReplaceFile(home.MachineFile(), machine, {.Durable = false});
    return {home,
            Host::DefaultInstallFolder(),
            std::string(Host::DEFAULT_PACKAGE_FAMILY_NAME),
            std::make_shared<Host::Machine>(Host::MachineDescription::Parse(machine)),
            std::make_shared<Host::ThreadPool>(),
            std::make_shared<Testing::TestClock>()};
}

const Host::HostContext& Context() {
    static const Testing::TemporaryFolder folder;
    static const auto context = CreateContext(folder.Path());
    return context;
}

} // namespace

void Check(bool holds, std::string_view rule) {
    if (!holds) {
        std::fputs(Format("Broken rule: {}\n", rule).c_str(), stderr);
        std::abort();
    }
}

bool Accepts(FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (const Exception& failure) {
        for (const auto* cause = failure.InnerException(); cause; cause = InnerExceptionOf(*cause)) {
            Check(dynamic_cast<const Exception*>(cause) != nullptr,
                  "Input is refused on purpose: " + FullTextOf(failure));
        }
        return false;
    }
}

std::unique_ptr<Host::AppServiceSession> OpenService(std::string caller) {
    static auto& activator = Host::Runtime::Start(Context(), SpatialCodecs::GetActivationFactory(),
                                                  Host::Manifest::Load(Context().InstallFolder))
                                 .Activator();
    auto session = activator.OpenAppService(activator.AppServices().front().Name, std::move(caller));
    Check(session != nullptr, "The service opens");
    return session;
}

void Settle() {
    Context().Workers->WaitUntilIdle();
}

std::filesystem::path LocalCache() {
    return Context().Home.LocalCacheFolder(Context().PackageFamilyName);
}

std::pair<std::string_view, std::string_view> CutAt(char separator, std::string_view input) {
    const auto cut = input.find(separator);
    return {input.substr(0, cut), cut == std::string_view::npos ? "" : input.substr(cut + 1)};
}

} // namespace Orvex::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orvex::Fuzz::Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
