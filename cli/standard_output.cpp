/*
 * Prints lines without checking each write, relying on the stream's error flag, which stays set
 * until the final check.
 */
#include "cli/cli.h"

#include <cstdio>

void Print(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

ExitCode FinishStandardOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("cannot write to standard output");
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}
