// tbs-cli: fights a battle file's set-up, or lists it, from the command line. It sits on
// the same set-up document and battle engine as the desktop program, and never reads or
// writes "tbs.dat" or "battle.txt".
#include "cli/cli.h"

#include "setup/main_doc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int MAX_REPEAT = 1000000;

const char* const USAGE =
    "usage: tbs-cli run FILE.btl [--repeat N]   fight the set-up N times (default 1), printing\n"
    "                                           each battle's results as battle.txt holds them\n"
    "       tbs-cli describe FILE.btl           list the design unit, the terrain and both armies\n";

ExitCode BadUsage(const std::string& message) {
    Complain(message);
    std::fputs(USAGE, stderr);
    return EXIT_USAGE;
}

/// The count of a --repeat option, or 0 when the text is not a whole number from 1 to MAX_REPEAT.
int RepeatCount(const std::string& text) {
    if (text.empty() || text.size() > 7) return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= MAX_REPEAT ? n : 0;
}

}  // namespace

void Complain(const std::string& message) {
    std::fputs(("tbs-cli: " + message + "\n").c_str(), stderr);
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE, stdout);
        return EXIT_DONE;
    }
    if (args.empty()) return BadUsage("no command given");
    const std::string& command = args[0];
    if (command != "run" && command != "describe") return BadUsage("unknown command '" + command + "'");

    std::string file;
    int repeat = 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (command == "run" && (arg == "--repeat" || arg.starts_with("--repeat="))) {
            std::string count;
            if (arg == "--repeat") {
                if (i + 1 == args.size()) return BadUsage("--repeat needs a count");
                count = args[++i];
            } else {
                count = arg.substr(9);
            }
            repeat = RepeatCount(count);
            if (repeat == 0)
                return BadUsage("--repeat needs a whole number from 1 to " + std::to_string(MAX_REPEAT) +
                                ", not '" + count + "'");
        } else if (arg.starts_with("-") && arg != "-") {
            return BadUsage("unknown option '" + arg + "'");
        } else if (!file.empty()) {
            return BadUsage("only one battle file may be given");
        } else {
            file = arg;
        }
    }
    if (file.empty()) return BadUsage(command + " needs a battle file");

    // No "tbs.dat" is read or written (StartUp and ShutDown are never called), and no
    // "battle.txt" goes into the current directory: a battle's results reach standard
    // output through a scratch file of their own.
    CMainDoc doc;
    doc.SetResultsPath("");
    const ExitCode loaded = LoadSetUp(doc, file);
    if (loaded != EXIT_DONE) return loaded;
    return command == "run" ? RunCommand(doc, repeat) : DescribeCommand(doc);
}
