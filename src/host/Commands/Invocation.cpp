#include "host/Commands/Invocation.h"

#include "base/Format.h"
#include "base/Text.h"
#include "host/Machine/MachineFile.h"
#include "host/StandIns/SystemClock.h"

#include <cstdio>

namespace Orvex::Host {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds CONNECT_PATIENCE{5};

/// Makes a failure of `work` that of the option.
auto Blame(std::string_view option, const auto& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        throw UsageException(Format("{}: {}", option, failure.what()));
    }
}

void Write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

Invocation::Invocation(GlobalOptions options, const Platform::IActivationFactory& module)
    : _options(std::move(options)), _module(module), _home(Blame("--home", [this] {
          Host::Home home(_options.Home ? fs::path(*_options.Home) : Home::DefaultRoot());
          home.Create(_options.PackageFamilyName);
          return home;
      })) {}

Manifest Invocation::ReadManifest() const {
    return Blame("--install", [this] {
        // The declaration names this program's classes, so a folder that only brings other data may do without one.
        const auto folder = _installFolder();
        const bool isBorrowed =
            _options.InstallFolder && fs::is_directory(folder) && !fs::exists(folder / Manifest::FILE_NAME);
        auto manifest = Manifest::Load(isBorrowed ? DefaultInstallFolder() : folder);
        if (manifest.AppServicesOf(PackageFamilyName()).empty()) {
            throw FormatException(Format("Manifest.json declares no app service for {}", PackageFamilyName()));
        }
        return manifest;
    });
}

HostContext Invocation::CreateContext() const {
    const auto machine = std::make_shared<Machine>(MachineDescription::Parse(ReadMachineFile(_home)));
    const auto workers = std::make_shared<ThreadPool>();
    return {_home, _installFolder(), PackageFamilyName(), machine, workers, CreateSystemClock(workers)};
}

Runtime& Invocation::StartRuntime(Manifest manifest) const {
    return Runtime::Start(CreateContext(), _module, std::move(manifest));
}

std::unique_ptr<ClientConnection> Invocation::ConnectToServer() const {
    auto socket = ConnectTo(_home.SocketPath(PackageFamilyName()), CONNECT_PATIENCE);
    return socket ? std::make_unique<ClientConnection>(std::move(socket)) : nullptr;
}

fs::path Invocation::_installFolder() const {
    return _options.InstallFolder ? fs::absolute(*_options.InstallFolder) : DefaultInstallFolder();
}

void Print(std::string_view text) {
    Write(stdout, text);
}

void PrintProblem(std::string_view problem) {
    Write(stderr, Format("aurisyn: {}\n", ReplaceAll(ReplaceAll(Trim(problem), "\r", ""), "\n", " ")));
}

} // namespace Orvex::Host
