// The one exception of the converter: a lexical error with its position and code.
#pragma once

struct ParseError {
    enum Code { kLiteralUnclosed = 1, kExponentWithoutDigits = 2, kBadNumber = 3, kInvalidCharacter = 4 };
    int line;    // 1 = first line of the tokenized text; callers make it a file line
    int column;  // characters before it on its line, as hostcompat::TextColumn counts them
    int code;
};
