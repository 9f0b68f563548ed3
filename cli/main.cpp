// tbs-cli: fights a battle file's set-up, lists it, or estimates its odds, from the command line. It sits on
// the same set-up document and battle engine as the desktop program, and never reads or
// writes "tbs.dat" or "battle.txt".
#include "cli/cli.h"
#include "cli/command_line.h"

#include <cstdio>
#include <string>

void Complain(const std::string& message) {
    std::fputs(("tbs-cli: " + message + "\n").c_str(), stderr);
}

int main(int argc, char** argv) {
    CommandLine line;
    // In the order the usage text lists them.
    AddRunCommand(line);
    AddDescribeCommand(line);
    AddOddsCommand(line);
    AddOddsMergeCommand(line);
    AddReplayCommand(line);
    AddReportCommand(line);
    AddFromReportCommand(line);
    return line.Run(argc, argv);
}
