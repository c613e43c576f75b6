#include "support/MachineFixture.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Logger/Log.h"
#include "base/Files.h"
#include "host/Machine/ExampleMachines.h"
#include "host/StandIns/StandIns.h"

#include <algorithm>
#include <iostream>

namespace Orvex::Testing {

std::string ExampleMachine(std::string_view name) {
    const auto examples = Host::ExampleMachines();
    const auto example = std::ranges::find(examples, name, &Host::ExampleMachine::Name);
    if (example == examples.end()) {
        throw ArgumentException(Format("There is no example machine '{}'", name));
    }
    return std::string(example->Json);
}

void MachineFixture::InstallPlatform(std::string_view machineJson, std::string_view packageFamilyName) {
    if (_context) {
        throw InvalidOperationException("A process has one platform: make each machine a test of its own");
    }
    const Host::Home home(_home.Path());
    home.Create(packageFamilyName);
    // The file gets the same text that is parsed below, so the disk and the Machine object start
    // out in agreement.
    ReplaceFile(home.MachineFile(), machineJson, {.Durable = false});
    _context = {home,
                Host::DefaultInstallFolder(),
                std::string(packageFamilyName),
                std::make_shared<Host::Machine>(Host::MachineDescription::Parse(machineJson)),
                std::make_shared<Host::ThreadPool>(),
                _clock};
    Platform::Install(Host::CreateStandIns(*_context));
}

void MachineFixture::Boot(std::string_view machineJson, std::string_view packageFamilyName) {
    // This check comes before InstallPlatform, so a refused boot leaves the installed platform as
    // it was.
    if (DependencyManager::IsInitialized()) {
        throw InvalidOperationException("Each test needs a process of its own: run them through ctest");
    }
    InstallPlatform(machineJson, packageFamilyName);
    DependencyManager::Initialize(CallerInfo(ProcessType::AppService, "OS", Guid::NewGuid()));
    DependencyManager::Register<Common::Logger::ICommonLogger>(_log);
    Log::Initialize(_log, nullptr);
}

void MachineFixture::ChangeMachine(FunctionRef<void(Host::MachineDescription&)> edit) const {
    // The edit works on a copy, which is then handed over whole. The machine file on disk is not
    // rewritten.
    auto description = *Context().Machine->Description();
    edit(description);
    Context().Machine->Update(std::move(description));
}

void MachineFixture::TearDown() {
    constexpr std::size_t LINES_SHOWN = 40;
    if (HasFailure()) {
        const auto lines = _log->Lines();
        // With 100 lines the last 40 are shown, and with 3 all of them; min keeps last within the
        // span.
        for (const auto& line : std::span(lines).last(std::min(lines.size(), LINES_SHOWN))) {
            std::cout << "log: " << line.substr(0, 200) << '\n';
        }
    }
    // A test that installed no platform has no workers to wait for.
    if (_context) {
        _context->Workers->WaitUntilIdle();
    }
}

void MachineFixture::_keep(std::shared_ptr<void> service) {
    // Being static, the list outlives each fixture, and shared_ptr<void> still destroys every
    // service as its real type.
    static std::vector<std::shared_ptr<void>> services;
    services.push_back(std::move(service));
}

} // namespace Orvex::Testing
