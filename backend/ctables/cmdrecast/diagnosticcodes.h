// The stable codes of the converter's diagnostics and notes, with what each means, input that
// gives it and what to write instead: the one table that --explain, the review page and the
// manual page's list of codes are made from.
#pragma once

#include <string>
#include <vector>

struct DiagnosticCode {
    const char* code;     // "T007": L lexical, T TABLES failure, G chart failure,
                          // M macro body failure, N note, F file
    const char* text;     // the message as written ("%s", "%d", "%ld" stand for any text);
                          // nullptr for a code given by where the problem arose, not by a text
    const char* meaning;  // what happened, in a sentence or two
    const char* example;  // input that gives it
    const char* instead;  // what to write by hand: the CTABLES or GGRAPH form where one exists
};

// Every code, in the order of the codes: a new message gets a new row, the next number of its
// letter, and no code is ever given to another message.
const std::vector<DiagnosticCode>& DiagnosticCodes();

// Codes of messages that no longer exist, each with what it meant: never given to another.
struct RetiredCode {
    const char* code;
    const char* meant;
};
const std::vector<RetiredCode>& RetiredDiagnosticCodes();
// The retired code (letter case ignored); nullptr for any other.
const RetiredCode* FindRetiredCode(const std::string& code);

// The row of a code (letter case ignored); nullptr for a code that does not exist.
const DiagnosticCode* FindDiagnosticCode(const std::string& code);

// The code of a diagnostic as the conversion record holds it (no comment marker, no added
// period); nullptr when no row's text fits. Where several fit, the one with the most fixed text.
const char* CodeOfDiagnostic(const std::string& text);

// Why a file could not be read or written (the project mode's "path: reason" lines).
const char* FileErrorCode();
// The code of a lexical error's detail text; nullptr for an unknown text.
const char* LexicalErrorCode(const std::string& detail);

// The row's message as people read it, its placeholders shown as "...".
std::string DiagnosticTitle(const DiagnosticCode& row);

// The --explain text of a row, each line ending in a line feed.
std::string ExplainText(const DiagnosticCode& row);
// The same for every row, as the body of the manual page's section (roff).
std::string DiagnosticCodesRoff();
