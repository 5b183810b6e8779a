// The problems of one file as the console lines and the SARIF log both give them: each with its
// position, its diagnostic code and its message.
#pragma once

#include <string>
#include <vector>

#include "projectreport.h"

struct Problem {
    long line = 0;               // file line from 1; 0 for a file that could not be read or written
    int column = 0;              // 1-based
    const char* code = nullptr;  // nullptr for a text the table of codes does not know
    std::string message;         // "TABLES not converted: ...", "note: ...", "lexical error: ..." or the reason
    bool note = false;           // a note of a command converted with notes, not a failure
};

// In input order: the commands not converted and the notes of those converted with notes, then
// the stop or the error.
std::vector<Problem> ProblemsOf(const FileReport& file);

// The word a failed command's failure is about (at its word position, else at its problem
// position), as it stands in the command; empty when the position is not in the command or is
// the command's first word (IGRAPH failures give no position of their own).
std::string FailingWord(const CommandOutcome& command);
