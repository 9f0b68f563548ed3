#pragma once

#include <string>

#include "setup/battle_refusal.h"

class CMainDoc;

// What tbs-cli tells its caller; each failure has its own code.
enum ExitCode {
    EXIT_DONE = 0,             // the command did what was asked
    EXIT_FAILED = 1,           // standard output or an output file could not be written
    EXIT_USAGE = 2,            // bad command line
    EXIT_UNREADABLE = 3,       // the file cannot be opened or read
    EXIT_NOT_BATTLE_FILE = 4,  // empty, not a battle file, or damaged (the "Load Error" text)
    EXIT_CANNOT_RUN = 5,       // a side has no unit, no man or monster to fight with, or too many
    EXIT_NO_MEMORY = 6,        // not enough memory to fight the battle
};

/// Writes "tbs-cli: " and the message, and a line end, to standard error.
void Complain(const std::string& message);

/// Writes the line and a line end to standard output.
void Print(const std::string& line);
/// EXIT_DONE once everything printed has reached standard output; EXIT_FAILED, with a
/// complaint, when it could not be written (a full disk, a closed pipe).
ExitCode FinishStandardOutput();

/// EXIT_DONE when the battle file was read into the document as "Open Battle File" reads
/// it and both sides were numbered as the design form numbers them; otherwise the
/// failure's code, its message already on standard error.
ExitCode LoadSetUp(CMainDoc& doc, const std::string& path);

/// Makes the heap ready for a large battle fought once before the program exits: grown in
/// one large step, on huge pages where the system has them.
void PrepareBattleHeap();

/// Complains of a battle that was not fought, in the words of RefusalReason; the code
/// for it (EXIT_CANNOT_RUN, or EXIT_NO_MEMORY for a battle that did not fit into memory).
ExitCode RefusedBattle(BattleRefusal refusal);
