/*
 * Turns the words of a command line into one chosen action and its exit code. Commands and options
 * are registered first: CLI11 gets the grammar, while a record per command keeps its usage text,
 * action and file list, and a map keeps the nouns for missing values. Run then parses, turns parse
 * errors and leftover words into messages of its own, completes the file list and calls the
 * action. Options and file names are written through references given at registration, so those
 * variables must outlive the run.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>

namespace {

// A lone "-" has size 1 and counts as an ordinary word, not as an option.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

// Leaves value untouched on failure. Leading zeros count towards the length limit, and a sign or a
// space fails the digit test.
bool ParseWholeNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
    // Nineteen digits cannot overflow a 64-bit number; larger bounds are not needed.
    if (text.empty() || text.size() > 18) return false;
    int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // "0012" runs through 0, 0, 1 and 12.
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    value = n;
    return true;
}

CommandLine::CommandLine() : app("tbs-cli") {
    // Help is our own usage text (see Run); unknown words are reported in our words.
    app.set_help_flag();
    // Unknown words are collected instead of raising an error, so that Run can find them with
    // remaining().
    app.allow_extras();
}

CLI::App& CommandLine::AddCommand(const std::string& name, const std::string& synopsis, const std::string& purpose,
                                  std::function<ExitCode()> action) {
    CLI::App* command = app.add_subcommand(name, purpose);
    command->set_help_flag();
    command->allow_extras();
    // The app owns the subcommand; the record only points to it, and Run later asks it whether it
    // was parsed.
    commands.push_back({command, synopsis, purpose, std::move(action)});
    return *command;
}

CLI::Option* CommandLine::AddWholeNumber(CLI::App& command, const std::string& name, int64_t& value, int64_t low,
                                         int64_t high, const std::string& noun, const std::string& help) {
    const std::string range = "from " + std::to_string(low) + " to " + std::to_string(high);
    CLI::Validator whole(
        [low, high, range](std::string& text) -> std::string {
            int64_t n = 0;
            // For a CLI11 validator an empty string means the text is accepted; any other string
            // becomes the error message.
            if (ParseWholeNumber(text, low, high, n)) return "";
            return "needs a whole number " + range + ", not '" + text + "'";
        },
        "N");
    // The text is parsed a second time here, after the check has accepted it. An option that is
    // not given leaves value at the caller's default.
    CLI::Option* option = command.add_option_function<std::string>(
        name, [&value, low, high](const std::string& text) { ParseWholeNumber(text, low, high, value); }, help);
    // A repeated option is no error: "--repeat 5 --repeat 10" gives 10.
    option->check(whole)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    NameValue(option->get_name(), noun);
    return option;
}

CLI::Option* CommandLine::AddText(CLI::App& command, const std::string& name, std::string& value,
                                  const std::string& noun, const std::string& help) {
    CLI::Option* option = command.add_option(name, value, help);
    option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    NameValue(option->get_name(), noun);
    return option;
}

void CommandLine::AddFiles(CLI::App& command, std::vector<std::string>& files) {
    command.add_option("files", files)->expected(0, -1);
    // The record is found by the command's address, so the command must come from AddCommand.
    for (Command& c : commands)
        if (c.app == &command) c.files = &files;
}

std::string CommandLine::Usage() const {
    std::string usage;
    for (const Command& c : commands) {
        usage += (usage.empty() ? "usage: " : "       ") + std::string("tbs-cli ") + c.app->get_name() + " " +
                 c.synopsis + "\n";
        usage += "           " + c.purpose + "\n";
    }
    return usage;
}

ExitCode CommandLine::BadUsage(const std::string& message) const {
    Complain(message);
    std::fputs(Usage().c_str(), stderr);
    return EXIT_USAGE;
}

std::string CommandLine::Message(const CLI::ParseError& error) const {
    std::string text = error.what();
    // CLI11 names the option first: "--repeat: 1 required TEXT missing",
    // "--repeat: needs a whole number ..." (our validator's words).
    const std::size_t colon = text.find(": ");
    const std::string option = colon == std::string::npos ? "" : text.substr(0, colon);
    // Cutting the colon and the space turns "--repeat: needs a whole number" into "--repeat needs
    // a whole number".
    if (dynamic_cast<const CLI::ValidationError*>(&error) && !option.empty())
        return option + " " + text.substr(colon + 2);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // The option may lead the text or stand inside it after a space; either way its stored
        // noun completes the message, as in "--repeat needs a count".
        for (const auto& [name, noun] : nouns)
            if (name == option || text.find(" " + name) != std::string::npos) return name + " needs " + noun;
    }
    return text;
}

ExitCode CommandLine::Run(int argc, char** argv) {
    // CLI11 would hand the words after "--" to the program rather than to the command:
    // they are kept apart here and given to the command as file names.
    int parsed = 1;
    while (parsed < argc && std::string(argv[parsed]) != "--") {
        const std::string arg = argv[parsed++];
        // Help wins wherever it stands before "--", even beside arguments that would fail to
        // parse.
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage().c_str(), stdout);
            return EXIT_DONE;
        }
    }
    // For "run -- -x.btl" argc is 4 and parsed stops at 2, so the names start at argv + 3. Without
    // "--" parsed equals argc, and min keeps the range empty rather than past the end.
    const std::vector<std::string> afterDashes(argv + std::min(parsed + 1, argc), argv + argc);
    try {
        app.parse(parsed, argv);
    } catch (const CLI::ParseError& error) {
        return BadUsage(Message(error));
    }
    const std::vector<std::string> before = app.remaining();
    for (const Command& c : commands) {
        if (!c.app->parsed()) continue;
        // Leftovers from before the command and from within it are both checked, before the action
        // can run.
        for (const std::vector<std::string>& extras : {before, c.app->remaining()})
            for (const std::string& extra : extras)
                if (IsOption(extra)) return BadUsage("unknown option '" + extra + "'");
        // The action reads this list, so it must be complete before the call.
        if (c.files) c.files->insert(c.files->end(), afterDashes.begin(), afterDashes.end());
        return c.action();
    }
    if (before.empty()) return BadUsage("no command given");
    if (IsOption(before[0])) return BadUsage("unknown option '" + before[0] + "'");
    return BadUsage("unknown command '" + before[0] + "'");
}

// Writes code only when it returns false, so the caller sets a starting value.
bool OneFile(const CommandLine& line, const std::string& command, const std::string& kind,
             const std::vector<std::string>& files, ExitCode& code) {
    if (files.empty()) {
        code = line.BadUsage(command + " needs a " + kind + " file");
        return false;
    }
    if (files.size() > 1) {
        code = line.BadUsage("only one " + kind + " file may be given");
        return false;
    }
    return true;
}

bool OneBattleFile(const CommandLine& line, const std::string& command, const std::vector<std::string>& files,
                   ExitCode& code) {
    return OneFile(line, command, "battle", files, code);
}
