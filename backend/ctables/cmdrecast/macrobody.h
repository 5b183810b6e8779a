// What the converter reads of a macro definition: the arguments its DEFINE command declares,
// the macro constructs that keep a command of its body from being converted, and the comment
// form of the lines a converted command of the body is framed with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kovatokensequence.h"

struct MacroArguments {
    // The "!" words (upper-cased) that expand to exactly one token: !TOKENS(1) arguments.
    std::vector<std::string> singleTokenWords;
};

// The arguments of a DEFINE command's text; one without an argument list declares none.
MacroArguments ReadMacroArguments(const std::string& defineText, bool batch);

// The first macro directive or function (!DO, !IF, !CONCAT, ...) among the sequence's tokens,
// as written (with anyMacroWord, the first "!" word at all); empty when there is none. Leaves
// the sequence rewound.
std::string FindMacroConstruct(KOVATokenSequence& sequence, bool anyMacroWord = false);

// The line (within the command, from 1) of the first token after the command's first word that
// is a TABLES or IGRAPH word opening a line: a command of the body behind a macro construct (a
// loop or a condition). 0 when there is none. Leaves the sequence rewound.
int LineOpeningCommand(KOVATokenSequence& sequence, const char* keyword);

// A variable list for a macro argument that may expand to a+b+c, where CTABLES wants a b c
// (CATEGORIES VAR=): a loop of the macro language that leaves the plus signs out.
std::string EachVariableOf(const std::string& macroWord);

// A comment line of a framed block as it stands inside a macro body: a /* */ comment, which
// expands to nothing wherever it stands (a "*/" in the line loses its meaning as "* /").
std::string MacroBodyComment(const std::string& line);
// The line a MacroBodyComment line holds, into line; false (line untouched) for any other line.
bool UnwrapMacroBodyComment(std::string_view comment, std::string& line);
// How many characters MacroBodyComment puts in front of a line.
int MacroBodyCommentIndent();

// The framed block's lines as they stand inside a macro body: every line a comment, except the
// replacement (the text written for it, ending in a line feed) in front of the last line.
std::string InMacroBodyForm(const std::string& block, const std::string& replacement);
