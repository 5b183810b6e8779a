// Diagnostic columns: a token's column as every diagnostic and problem line counts it.
#pragma once

#include <string>

// A token's column in text (the tokenizer's characters of the code page before it on its line,
// from 0) as the characters every diagnostic counts, the same on every platform (a UTF-8 sequence
// one, any other byte one), from 0. line counts from 1 in text.
int DiagnosticColumn(const std::string& text, int line, int characters);
