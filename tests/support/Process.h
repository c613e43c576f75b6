#pragma once

#include "base/Files.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvex::Testing {

/// A program of this build, which lies beside the running one.
std::filesystem::path ProgramPath(std::string_view name = "aurisyn");

struct Outcome {
    /// 128 and the signal's number for a process that was killed.
    int ExitCode = 0;
    std::string Output;
    std::string Errors;
};

/// A child process whose output is kept. One that is still running when this is destroyed is killed.
class Process {
public:
    /// `environment` holds NAME=value. It is added to this process's own, less the system's settings.
    Process(const std::filesystem::path& program, std::vector<std::string> arguments,
            std::vector<std::string> environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return _id; }
    void Signal(int signal) const;
    bool HasExited();

    /// Raises when the watchdog bites.
    Outcome Wait();

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    FileDescriptor _output;
    FileDescriptor _errors;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace Orvex::Testing
