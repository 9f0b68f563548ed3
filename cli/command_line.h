#pragma once

#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The command line of tbs-cli, parsed by CLI11. Every command lives in a file of its own
// (cli/<name>_command.cpp) with one function that adds the command and its options here
// and says what to do when it is chosen; main.cpp lists those functions.
//
// The messages are the program's own ("--repeat needs a count", "unknown option '-x'"),
// not CLI11's: Parse turns each of CLI11's parse errors into one of them.
class CommandLine {
public:
    CommandLine();

    /// Adds a command. `synopsis` follows the name in the usage text ("FILE.btl [--repeat N]"),
    /// `purpose` says what it does; `action` runs when the command was chosen and parsed.
    CLI::App& AddCommand(const std::string& name, const std::string& synopsis, const std::string& purpose,
                         std::function<ExitCode()> action);

    /// Adds an option taking a whole number from `low` to `high` (digits only, so that
    /// "0012" is twelve and "+5" or "0x10" are refused). `noun` names the value for the
    /// message when it is missing: "--repeat needs a count".
    CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, int64_t& value, int64_t low,
                                int64_t high, const std::string& noun, const std::string& help);
    /// Adds an option taking any text (a file name); `noun` as for AddWholeNumber.
    CLI::Option* AddText(CLI::App& command, const std::string& name, std::string& value, const std::string& noun,
                         const std::string& help);
    /// Adds the option that gives the value's noun for a missing value; for options made
    /// with CLI11 directly.
    void NameValue(const std::string& option, const std::string& noun) { nouns[option] = noun; }

    /// Collects the command's file names, which it checks itself after parsing (so that
    /// "run needs a battle file" and "only one battle file may be given" are its own words).
    /// Words after "--" are file names too, even when they start with "-".
    void AddFiles(CLI::App& command, std::vector<std::string>& files);

    /// Parses the arguments and runs the chosen command; the exit code.
    ExitCode Run(int argc, char** argv);

    /// The usage text: every command with its synopsis and purpose.
    std::string Usage() const;
    /// Complains with the message, writes the usage text to standard error; EXIT_USAGE.
    ExitCode BadUsage(const std::string& message) const;

private:
    struct Command {
        CLI::App* app;
        std::string synopsis;
        std::string purpose;
        std::function<ExitCode()> action;
        std::vector<std::string>* files = nullptr;  // where AddFiles collects its file names
    };
    /// Our message for one of CLI11's parse errors.
    std::string Message(const CLI::ParseError& error) const;

    CLI::App app;
    std::vector<Command> commands;
    std::map<std::string, std::string> nouns;  // option name -> what its value is, "a count"
};

/// True when the text is a whole number from low to high written in decimal digits.
bool ParseWholeNumber(const std::string& text, int64_t low, int64_t high, int64_t& value);

/// The one file of the kind ("battle", "report") a command was given, or a complaint
/// and EXIT_USAGE in `code`.
bool OneFile(const CommandLine& line, const std::string& command, const std::string& kind,
             const std::vector<std::string>& files, ExitCode& code);
/// The one battle file a command was given, or a complaint and EXIT_USAGE in `code`.
bool OneBattleFile(const CommandLine& line, const std::string& command, const std::vector<std::string>& files,
                   ExitCode& code);

// The commands of tbs-cli, each in its own file.
void AddRunCommand(CommandLine& line);
void AddDescribeCommand(CommandLine& line);
void AddOddsCommand(CommandLine& line);
void AddOddsMergeCommand(CommandLine& line);
void AddReplayCommand(CommandLine& line);
void AddReportCommand(CommandLine& line);
void AddFromReportCommand(CommandLine& line);
