/*
 * Loads a turn report into the document after probing its path, because the import answers only
 * yes or no and the probe can name the cause.
 */
#include "cli/report_file.h"

#include "cli/command_line.h"
#include "setup/main_doc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

bool OneReportFile(const CommandLine& line, const std::string& command, const std::vector<std::string>& files,
                   ExitCode& code) {
    return OneFile(line, command, "report", files, code);
}

ExitCode LoadReport(CMainDoc& doc, const std::string& path) {
    std::error_code error;
    // Opening a directory for reading can succeed, so the probe below could miss it. With the
    // error code no exception is thrown for a failed lookup, and a path that cannot be examined
    // goes on to fopen.
    if (std::filesystem::is_directory(path, error)) {
        Complain("cannot read " + path + ": it is a directory");
        return EXIT_UNREADABLE;
    }
    if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
    } else {
        Complain("cannot read " + path + ": " + std::strerror(errno));
        return EXIT_UNREADABLE;
    }
    if (!doc.ImportReport(path)) {
        Complain("cannot read " + path);
        return EXIT_UNREADABLE;
    }
    return EXIT_DONE;
}

std::string LeftOut(const CMainDoc& doc) {
    const UnitReport* report = doc.ReportUnits();
    if (!report || (report->tally.skippedItems == 0 && report->tally.skippedSkills == 0)) return "";
    auto count = [](int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); };
    // Both counts appear when either is above 0, as in "2 items and 0 skills".
    return count(report->tally.skippedItems, "item", "items") + " and " +
           count(report->tally.skippedSkills, "skill", "skills");
}
