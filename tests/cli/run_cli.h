#pragma once

// tbs-cli run as a program, in a scratch directory of its own, so that what it prints,
// what it exits with and what it leaves behind can all be seen.

#include "tests/setup/setup_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

/// The argument in single quotes for the shell.
inline std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs tbs-cli with the arguments in the directory. Its standard error goes to a file
/// beside the directory, named after it, so that the directory holds only what tbs-cli
/// wrote and tests running at once never share the file.
inline CliResult RunCli(const std::vector<std::string>& args, const std::string& dir) {
    std::string base = dir;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string errPath = base + ".stderr.txt";
    std::string command = "cd " + Quoted(dir) + " && " + Quoted(TBS_CLI);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " 2>" + Quoted(errPath);
    CliResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, got);
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadBytes(errPath);
    std::remove(errPath.c_str());
    return result;
}
