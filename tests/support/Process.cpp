/*
 * Runs a program as a child process and keeps what it writes in two memory files, which can be
 * read while it runs and never fill up and block it as a pipe would. _exitCode is empty until
 * HasExited has reaped the child. After that Signal and the destructor leave the id alone, since
 * the system may reuse it.
 */
#include "support/Process.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "support/Eventually.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Orvex::Testing {
namespace {

FileDescriptor MemoryFile() {
    FileDescriptor file(::memfd_create("output", MFD_CLOEXEC));
    ::fcntl(file.Get(), F_SETFL, O_APPEND);
    return file;
}

std::string ContentOf(const FileDescriptor& file) {
    // Opening the file anew by its path gives the reader an offset of its own, so it starts at the
    // beginning.
    return ReadFile(Format("/proc/self/fd/{}", file.Get()));
}

// The pointers lead into the given strings, which must outlive them unchanged. The final null
// marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::filesystem::path ProgramPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment)
    : _output(MemoryFile()), _errors(MemoryFile()) {
    arguments.insert(arguments.begin(), program);
    // The caller's entries come first, so getenv finds them before an inherited entry of the same
    // name.
    for (char** entry = environ; *entry; ++entry) {
        if (const std::string_view text = *entry; !text.starts_with("AURISYN_") && !text.starts_with("AWS_")) {
            environment.emplace_back(text);
        }
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, _output.Get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, _errors.Get(), STDERR_FILENO);
    const int error = ::posix_spawn(&_id, program.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error. Throwing here skips the destructor, so no signal goes to an
    // id that was never set.
    if (error != 0) {
        ThrowFileError(error, "start", program);
    }
}

Process::~Process() {
    if (!_exitCode) {
        // The wait after the kill reaps the child, which would otherwise stay a zombie.
        Signal(SIGKILL);
        ::waitpid(_id, nullptr, 0);
    }
}

void Process::Signal(int signal) const {
    if (!_exitCode) {
        ::kill(_id, signal);
    }
}

bool Process::HasExited() {
    if (int status = 0; !_exitCode && ::waitpid(_id, &status, WNOHANG) == _id) {
        // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return _exitCode.has_value();
}

Outcome Process::Wait() {
    // When this throws, the child is still running, and the destructor ends it.
    if (!Eventually([this] { return HasExited(); })) {
        throw InvalidOperationException("The process did not end. It said: " + Errors());
    }
    return {*_exitCode, Output(), Errors()};
}

std::string Process::Output() const {
    return ContentOf(_output);
}

std::string Process::Errors() const {
    return ContentOf(_errors);
}

} // namespace Orvex::Testing
