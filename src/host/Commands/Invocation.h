#pragma once

#include "host/Activation/Manifest.h"
#include "host/HostContext.h"
#include "host/Runtime.h"
#include "host/Wire/ClientConnection.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvex::Host {

enum class ExitCode { Done = 0, ErrorAnswer = 1, WrongUsage = 2, NoAnswer = 3 };

/// Its message is one line that names the option or the argument.
using UsageException = ExceptionKind<"UsageException">;

/// The options that every command takes.
struct GlobalOptions {
    std::optional<std::string> Home;
    std::optional<std::string> InstallFolder;
    std::string PackageFamilyName{DEFAULT_PACKAGE_FAMILY_NAME};
};

/// What a command works with. Making one creates the home's folders; everything else is read or started on demand.
class Invocation {
public:
    Invocation(GlobalOptions options, const Platform::IActivationFactory& module);

    const Host::Home& Home() const { return _home; }
    const std::string& PackageFamilyName() const { return _options.PackageFamilyName; }

    Manifest ReadManifest() const;

    /// With the machine that machine.json describes.
    HostContext CreateContext() const;

    Runtime& StartRuntime() const { return StartRuntime(ReadManifest()); }
    Runtime& StartRuntime(Manifest manifest) const;

    /// Null when no process serves the package.
    std::unique_ptr<ClientConnection> ConnectToServer() const;

private:
    std::filesystem::path _installFolder() const;

    const GlobalOptions _options;
    const Platform::IActivationFactory& _module;
    const Host::Home _home;
};

/// To standard output, at once.
void Print(std::string_view text);

/// One line to standard error, under the program's name.
void PrintProblem(std::string_view problem);

} // namespace Orvex::Host
