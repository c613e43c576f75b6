#include "host/Machine/MachineFile.h"

#include "base/FileLock.h"
#include "base/Format.h"
#include "host/ReadableJson.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

namespace fs = std::filesystem;

FileLock WritersLock(const Home& home) {
    return FileLock(home.StateFolder() / "machine.lock");
}

} // namespace

bool WriteMachineFile(const Home& home, std::string_view json, IfPresent ifPresent) {
    const auto isKept = [&] {
        return ifPresent == IfPresent::Keep && fs::exists(fs::symlink_status(home.MachineFile()));
    };
    if (isKept()) {
        return false;
    }
    auto writers = WritersLock(home);
    const std::lock_guard lock(writers);
    if (isKept()) {
        return false;
    }
    ReplaceFile(home.MachineFile(), json);
    return true;
}

std::string ReadMachineFile(const Home& home) {
    try {
        return ReadFile(home.MachineFile());
    } catch (const Exception& failure) {
        throw BadMachineException(failure.what());
    }
}

MachineEdit EditMachineFile(const Home& home, FunctionRef<void(JsonValue&)> edit) {
    auto writers = WritersLock(home);
    const std::lock_guard lock(writers);
    const auto text = ReadMachineFile(home);
    auto before = MachineDescription::Parse(text);
    const auto original = ParseJson(text);
    auto json = original;
    edit(json);
    const auto edited = ReadableJson(json) + '\n';
    auto after = MachineDescription::Parse(edited);
    if (json != original) {
        const auto target = fs::canonical(home.MachineFile());
        RemoveAbandonedTemporaryFiles(target.parent_path());
        ReplaceFile(target, edited, {.Mode = static_cast<unsigned>(fs::status(target).permissions())});
    }
    return {std::move(before), std::move(after)};
}

} // namespace Orvex::Host
