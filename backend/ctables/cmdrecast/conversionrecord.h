// What the conversion of one syntax file did, command by command: the facts the console
// lines, the problem lines and the report are all written from.
#pragma once

#include <string>
#include <vector>

enum class ConvertedKind { kTables, kIgraph };

// Where a converted command shows something other than its original did: file line and
// 1-based column (the command's first line and column 1 when the note names no place).
struct CommandNote {
    long line = 0;
    int column = 1;
    std::string text;
};

// One TABLES or IGRAPH command and what became of it.
struct CommandOutcome {
    ConvertedKind kind = ConvertedKind::kTables;
    long firstLine = 0;    // file lines, from 1
    long lastLine = 0;
    bool converted = false;
    // Left as it stands, with a note in front of it: a command of a macro body that macro
    // constructs keep from being converted safely. Not converted, and no frame written.
    bool keptAsItStands = false;
    // Where a failure points: the recorded error's file line and 1-based column (for IGRAPH,
    // the word the graph layer could not read), else the command's first line and column 1.
    long problemLine = 0;
    int problemColumn = 1;
    // The word the failure is about, where that is known: a subcommand that could not be
    // parsed is reported at its name, but the parser stopped at a word inside it. File line and
    // 1-based column; 0 when only the problem position is known.
    long wordLine = 0;
    int wordColumn = 0;
    // The texts of the diagnostic lines written for it, without their comment markers and
    // added periods: warnings of a converted TABLES command, or why it was not converted.
    std::vector<std::string> diagnostics;
    // The notes among the diagnostics of a converted command: it converted with notes.
    std::vector<CommandNote> notes;
    std::string original;     // the command as read, its last line feed removed
    std::string replacement;  // the MRSETS/CTABLES or GGRAPH text written; empty when not converted
    // The frame of a command an earlier run could not convert, found again (earlierframe.h):
    // original is its commented-out text, the diagnostics are the frame's; nothing was written.
    bool leftByEarlierRun = false;
};

// Per-file totals, kept also when the commands themselves are not.
struct ConversionCounts {
    int tablesConverted = 0;
    int tablesFailed = 0;
    int igraphConverted = 0;
    int igraphFailed = 0;
    // Of the converted ones, those with notes.
    int tablesWithNotes = 0;
    int igraphWithNotes = 0;
};

struct ConversionRecord {
    std::vector<CommandOutcome> commands;
    ConversionCounts counts;
    // A lexical error stopped the file: its file line, 1-based column and the detail text.
    bool stopped = false;
    long stopLine = 0;
    int stopColumn = 0;
    std::string stopMessage;
};
