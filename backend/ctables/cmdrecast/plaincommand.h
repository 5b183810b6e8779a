// Plain commands: those the converter, under interactive rules, writes back exactly as they
// stand in the file. Telling one takes a single walk over its bytes, with no token built, so
// runs of them can be copied in one piece. Anything out of the ordinary (TABLES, IGRAPH, DEFINE,
// program and GPL blocks, lexical errors, carriage returns, characters beyond ASCII outside
// inline data, a command the converter would rewrite in any byte) is not plain and goes the
// command-by-command way.
#pragma once

#include <cstddef>

struct PlainCommand {
    std::size_t size = 0;     // its bytes, up to and including its last line feed; 0: not plain
    int lines = 0;            // the line feeds among them
    bool inlineData = false;  // BEGIN DATA ... END DATA: a blank line in it is a record
    bool needMore = false;    // not plain as far as the bytes at hand go; more might tell
};

// Looks at the command beginning at text, at the start of a line that is not blank, outside a
// macro body. *end is a NUL byte that ends the bytes at hand; any other NUL is not plain.
PlainCommand ScanPlainCommand(const char* text, const char* end);

// True when the line at text holds only blanks and tabs up to its line feed.
bool IsBlankLineAt(const char* text);
