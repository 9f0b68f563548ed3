#pragma once

#include <string>

class AString;

/// Shows "Load Error" for a file whose first line is not the expected header: the
/// heading, the path and, for another program's battle file, a hint naming it.
void ShowHeaderError(const char* heading, const std::string& path, const AString& firstLine);

/// Shows "Load Error" for a file with the right header that could not be read in full:
/// the heading, the path and which part of the file was damaged.
void ShowDamageError(const char* heading, const std::string& path, const char* part);

/// Shows "Load Error" for a file that needed more memory than there was: the heading and
/// the path.
void ShowMemoryError(const char* heading, const std::string& path);
