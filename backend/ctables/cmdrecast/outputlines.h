// The three forms in which commands and diagnostics reach the output file.
#pragma once

#include <ostream>
#include <string>

// Writes a command: indent blanks, the text without its final line feed, a period
// unless it already ends in one, trailing (what followed the period on its line) and a
// line end. An empty text writes nothing.
void WriteCommandText(std::ostream& output, const std::string& text, int indent,
                      const std::string& trailing = std::string());

// A diagnostic as its own comment command: "*****", the message, a period where missing.
void WriteErrorLine(std::ostream& output, const std::string& message);

// "*" and the text with every line feed followed by " *": written with indent 1, each
// line of the command becomes a comment line, and a last " *." closes it.
std::string CommentOutCommand(const std::string& text);

// The command as its commented-out copy shows it: what followed the period on its last line
// (trailing) stays on that line.
std::string WithTrailingText(const std::string& text, const std::string& trailing);

// A generated command as its frame holds it in the file: blank lines left out (no output keeps
// them), its last line feed removed and a period where missing, as WriteCommandText ends it.
std::string AsWrittenInFrame(const std::string& text);

// A plain line: the text and a line end.
void WriteLine(std::ostream& output, const char* text);
