/*
 * Parses the arguments with CLI11, runs the one command they name and turns its result or failure
 * into an exit code. The constructor of `CommandLine` declares the commands and binds their
 * options to fields. Parsing fills those fields and only notes the command in `_chosen`; `Run`
 * calls it afterwards, when the options are complete. Failures travel as exceptions up to
 * `RunReporting`, which prints them and picks the code.
 */
#include "host/Commands/CommandLine.h"

#include "base/Format.h"
#include "host/Commands/Commands.h"
#include "host/Machine/ExampleMachines.h"
#include "host/Machine/MachineFile.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <optional>

namespace Orvex::Host {
namespace {

/// A positional argument that is one of a few words.
template <class Value>
CLI::Option* AddChoice(CLI::App& command, const std::string& name, Value& chosen, const std::string& description,
                       std::vector<std::pair<std::string, Value>> choices) {
    // For plug, unplug and default this gives plug|unplug|default, which serves both as the type
    // name in the help and in the message for a wrong word.
    std::string words;
    for (const auto& choice : choices) {
        words += (words.empty() ? "" : "|") + choice.first;
    }
    // `chosen` is held by reference and written during parsing, so it must outlive the command.
    // The rest is owned by the closure.
    const auto choose = [&chosen, name, words, choices = std::move(choices)](const std::string& word) {
        const auto choice = std::ranges::find(choices, word, &std::pair<std::string, Value>::first);
        if (choice == choices.end()) {
            throw UsageException(Format("{}: '{}' is not one of {}", name, word, words));
        }
        chosen = choice->second;
    };
    return command.add_option_function<std::string>(name, choose, description)->type_name(words);
}

std::string RefuseEmpty(const std::string& value) {
    // CLI11 takes the text that a check returns as its complaint, and an empty one as a pass.
    return value.empty() ? "must not be empty" : "";
}

// Its callbacks hold `this` and references to its fields, so an instance has to stay where it was
// built while it parses and runs.
class CommandLine {
public:
    CommandLine() {
        // Falling through lets a global option follow the command, as in `aurisyn status --home
        // DIR`. Commands inherit this when they are added, so it has to be set before them. No
        // command at all is let through here, because `Run` has a better message for it.
        _program.require_subcommand(0, 1)->fallthrough();
        _program.footer(
            "Exit codes: 0 done, 1 the answer is an error, 2 wrong usage or a bad machine.json, 3 no answer.\n\n"
            "Example:\n  aurisyn send Ping");
        _addGlobal("--home", "DIR", _options.Home,
                   "Where everything that changes is kept [$AURISYN_HOME, else $XDG_STATE_HOME/aurisyn]");
        _addGlobal("--install", "DIR", _options.InstallFolder,
                   "The package's install folder [../package from this program]");
        _addGlobal("--package", "FAMILY", _options.PackageFamilyName,
                   Format("The identity that the module runs under [{}]", DEFAULT_PACKAGE_FAMILY_NAME));
        _addInit();
        _addCommand("serve",
                    "Answer on the package's socket, follow machine.json and fire triggers, until SIGINT or SIGTERM",
                    "serve", Serve);
        _addSend();
        _addDevice();
        _addTask();
        _addCommand("status", "Show what the machine holds now", "status --json", [this](const auto& invocation) {
            return ShowStatus(invocation, _isStatusJson);
        }).add_flag("--json", _isStatusJson, "Print JSON");
    }

    ExitCode Run(int argc, const char* const* argv, const Platform::IActivationFactory& module) {
        try {
            // CLI11 reports `--help` by throwing a `Success`. That and `ExtrasError` derive from
            // `ParseError`, so the handler for `ParseError` must stay last, or a request for help
            // would end as wrong usage.
            _program.parse(argc, argv);
        } catch (const CLI::Success&) {
            // Once a command has been parsed, this gives that command's help instead of the
            // program's.
            Print(_program.help());
            return ExitCode::Done;
        } catch (const CLI::ExtrasError& failure) {
            throw UsageException(_notACommand().value_or(Format("{}; see --help", failure.what())));
        } catch (const CLI::ParseError& failure) {
            throw UsageException(Format("{}; see --help", failure.what()));
        }
        if (!_chosen) {
            throw UsageException(Format("Name a command: {}; see --help", _commandNames()));
        }
        const Invocation invocation(_options, module);
        // Any other command finds a machine.json, the first example if there was none. Written
        // ahead of `init`, that file would count as one that is there, which takes `--force` to
        // replace.
        if (!_program.got_subcommand("init")) {
            WriteMachineFile(invocation.Home(), ExampleMachines().front().Json, IfPresent::Keep);
        }
        return _chosen(invocation);
    }

private:
    using Command = std::function<ExitCode(const Invocation&)>;

    /// "init, serve, ... or status"
    std::string _commandNames() const {
        // With an empty filter this lists every declared command; without an argument, as in
        // `_notACommand`, it lists those that were parsed.
        const auto commands = _program.get_subcommands({});
        std::string names;
        for (const auto* command : commands) {
            if (!names.empty()) {
                names += command == commands.back() ? " or " : ", ";
            }
            names += command->get_name();
        }
        return names;
    }

    /// A word left over where the command was expected. A word left over behind a command, or an unknown option, is
    /// better said by the parser.
    std::optional<std::string> _notACommand() const {
        const auto leftOver = _program.remaining();
        // `aurisyn sned Ping` parses no command and leaves 'sned' in front, so that is named.
        // `aurisyn status now` has parsed one, so the parser's own message stands.
        if (!_program.get_subcommands().empty() || leftOver.empty() || leftOver.front().starts_with('-')) {
            return std::nullopt;
        }
        return Format("'{}' is not a command; name one of {}; see --help", leftOver.front(), _commandNames());
    }

    void _addGlobal(const std::string& name, const std::string& typeName, auto& value, const std::string& description) {
        // An option that is not given does not call this, so its field keeps its initial value.
        _program
            .add_option_function<std::string>(
                name, [&value](const std::string& text) { value = text; }, description)
            ->type_name(typeName)
            ->check(RefuseEmpty);
    }

    CLI::App& _addCommand(const std::string& name, const std::string& description, std::string_view example,
                          Command run) {
        // The callback runs while parsing is still under way, so it notes the command and does not
        // run it. The reference answered is to an object that `_program` owns, to which the caller
        // adds options.
        return *_program.add_subcommand(name, description)
                    ->footer(Format("Example:\n  aurisyn {}", example))
                    ->callback([this, run = std::move(run)] { _chosen = run; });
    }

    void _addInit() {
        auto& init = _addCommand("init", "Write machine.json from an example", "init gaming-pc --force",
                                 [this](const auto& invocation) { return Init(invocation, _init); });
        std::vector<std::pair<std::string, std::string>> examples;
        for (const auto& example : ExampleMachines()) {
            examples.emplace_back(example.Name, example.Name);
        }
        // Set ahead of `AddChoice`, whose description quotes it and which takes the list away.
        _init.Example = examples.front().first;
        AddChoice(init, "NAME", _init.Example, Format("The example [{}]", _init.Example), std::move(examples));
        init.add_flag("--force", _init.Force, "Replace a machine.json that is there");
    }

    void _addSend() {
        auto& send = _addCommand("send", "Send one request, to the serving process if there is one",
                                 "send SetCodec DeviceID=speakers MediaCodecName=headphones",
                                 [this](const auto& invocation) { return Send(invocation, _send); });
        send.add_option("--caller", _send.Caller, "The package that calls [the platform itself]")->type_name("FAMILY");
        send.add_flag("--json", _send.Json, "Print the answer in its wire form");
        // Positionals are filled in the order they are added: of `send SetCodec
        // DeviceID=speakers`, COMMAND takes `SetCodec` and VALUES what follows.
        send.add_option("COMMAND", _send.Command, "Such as Ping or GetProfile")->required();
        send.add_option("VALUES", _send.Values,
                        "Texts; KEY=@FILE reads a file, and MediaCodecName takes a format's name")
            ->type_name("KEY=VALUE");
    }

    void _addDevice() {
        auto& device =
            _addCommand("device", "Plug an endpoint in, pull it out, or make it the default", "device plug headset",
                        [this](const auto& invocation) { return ChangeDevice(invocation, _action, _endpointId); });
        AddChoice(device, "ACTION", _action, "What to do",
                  {{"plug", DeviceAction::Plug}, {"unplug", DeviceAction::Unplug}, {"default", DeviceAction::Default}})
            ->required();
        device.add_option("ID", _endpointId, "An endpoint of machine.json")->required();
    }

    void _addTask() {
        auto& task = _addCommand("task", "Raise a trigger now and wait for its task", "task reports",
                                 [this](const auto& invocation) { return RaiseTrigger(invocation, _trigger); });
        // Only two of the host's requests can be chosen here; `TakeInMachine` belongs to `device`.
        AddChoice(task, "TASK", _trigger, "The package was updated, or the time for the reports has come",
                  {{"update", HostRequest::RaisePackageUpdated}, {"reports", HostRequest::RaiseTime}})
            ->required();
    }

    CLI::App _program{"Aurisyn's background service, on a described machine.", "aurisyn"};
    Command _chosen;

    GlobalOptions _options;
    InitOptions _init;
    SendOptions _send;
    // Starts out as `Plug`, but ACTION is required, so a `device` command that runs has had it
    // set.
    DeviceAction _action{};
    std::string _endpointId;
    HostRequest _trigger{};
    bool _isStatusJson = false;
};

ExitCode Fail(const std::exception& failure, ExitCode code) {
    PrintProblem(failure.what());
    return code;
}

ExitCode RunReporting(int argc, const char* const* argv, const Platform::IActivationFactory& module) {
    // The specific failures are caught ahead of `std::exception`, which would take them too. An
    // endpoint id that machine.json lacks, for example, is a `UsageException` and ends as wrong
    // usage.
    try {
        return CommandLine().Run(argc, argv, module);
    } catch (const UsageException& failure) {
        return Fail(failure, ExitCode::WrongUsage);
    } catch (const BadMachineException& failure) {
        return Fail(failure, ExitCode::WrongUsage);
    } catch (const std::exception& failure) {
        return Fail(failure, ExitCode::NoAnswer);
    }
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, const Platform::IActivationFactory& module) {
    // A reader that leaves, or a limit on file sizes, fails one write and must not end work that is under way.
    std::signal(SIGPIPE, SIG_IGN);
    // By default either signal ends the process. Ignored, they leave the write to fail with EPIPE
    // or EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    return static_cast<int>(RunReporting(argc, argv, module));
}

} // namespace Orvex::Host
