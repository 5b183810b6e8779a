// Line scans the command stream uses to delimit commands: where a command's
// terminating period stands, whether a line closes an inline data, program or GPL block, and
// where a macro definition's argument list and body end.
#pragma once

#include <cstddef>
#include <string>

// Byte index of the period that ends the command on line (which ends in a line feed), or -1.
// Throws ParseError code 1 (line relative to this line) for a quote left open.
int FindTerminator(const std::string& line, bool commentLike);

// For comments and documents: a period followed only by blanks or tabs up to the line end.
int FindCommentTerminator(const std::string& line);

// True when the first eight characters, upper-cased, are "END DATA".
bool IsEndDataLine(const std::string& line);
bool IsEndDataLine(const char* line, std::size_t size);

// True when the line's first words are END and closing (an upper-case word such as PROGRAM or
// GPL), in any letter case, blanks before them allowed and a period after them optional: the
// line that closes a program or GPL block.
bool IsBlockEndLine(const char* line, std::size_t size, const char* closing);

// True when the line holds the word !ENDDEFINE (any letter case), which closes a macro body.
bool HoldsEndDefine(const std::string& line);
// True when the line's first word, blanks before it allowed, is !ENDDEFINE.
bool OpensWithEndDefine(const std::string& line);

// A DEFINE command's argument list: walks line (quotes and block comments hide parentheses)
// with depth, the parentheses open so far, and returns the index just past the parenthesis
// that closes the first one, or -1 when it is still open at the line's end.
int FindMacroHeaderEnd(const std::string& line, int& depth);
// True when the line holds only blanks, tabs, block comments and its line end from index on.
bool OnlyCommentsFrom(const std::string& line, std::size_t index);

// True when the last line of a command text ends inside a block comment (one that only its
// line end closes): a period written after it would be comment text, not a terminator.
bool EndsInOpenBlockComment(const std::string& text);
