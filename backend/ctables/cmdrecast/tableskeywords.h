// The TABLES keyword table: subcommand names and argument keywords with their grammar
// codes. The one source of subcommand names in messages.
#pragma once

#include <string>

class KOVATokenSequence;

struct TablesKeyword {
    const char* name;
    int code;
};

// The 43 entries, in lookup order.
extern const TablesKeyword kTablesKeywords[];
extern const int kTablesKeywordCount;

// Code of the first entry whose name agrees with the current word in its first three
// characters (all of either when shorter); 0 for no match and for anything but a word
// that is not an operator word.
int LookupTablesKeyword(KOVATokenSequence& sequence);

// The name of the first entry with code; "MISSING" for TB_MISSINGSUBCOM; empty otherwise.
std::string SubcommandName(int code);
