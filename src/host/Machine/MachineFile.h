#pragma once

#include "base/FunctionRef.h"
#include "base/JsonValue.h"
#include "host/Home.h"
#include "host/Machine/MachineDescription.h"

#include <string_view>

// machine.json on disk. Writers exclude each other across processes, and replace the file whole.
namespace Orvex::Host {

enum class IfPresent { Keep, Replace };

/// Answers whether it wrote.
bool WriteMachineFile(const Home& home, std::string_view json, IfPresent ifPresent);

/// Raises `BadMachineException`, also for a file that cannot be read.
std::string ReadMachineFile(const Home& home);

struct MachineEdit {
    MachineDescription Before;
    MachineDescription After;
};

/// `edit` sees a valid description. What it does not touch keeps its value and its place, and when it changes nothing
/// the file is left alone.
MachineEdit EditMachineFile(const Home& home, FunctionRef<void(JsonValue&)> edit);

} // namespace Orvex::Host
