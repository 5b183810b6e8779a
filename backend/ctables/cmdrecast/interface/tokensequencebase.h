// The cursor over one command's tokens, as outside readers (the graph layer) see it.
// The order of the virtual operations is part of the interface: do not reorder.
#pragma once

#include "kovatokentypes.h"

class TokenSequenceBase {
public:
    virtual ~TokenSequenceBase() = default;
    // Makes the next token current; false when the sequence is past its last token.
    virtual bool Next() = 0;
    virtual int GetPosition() = 0;
    // The next Next() makes the token at index current; SetPosition(0) rewinds.
    virtual void SetPosition(int index) = 0;
    virtual int GetCount() = 0;
    // KOVATokenType of the current token; kAtEnd past the end.
    virtual int GetTokenType() = 0;
    // KOVAOperatorKind of the current token (reserved words included); kNotOperator otherwise.
    virtual int GetOperator() = 0;
    // A literal's value, otherwise the text as written; null and 0 past the end.
    // The text points into the token and lives as long as the sequence.
    virtual void GetText(const char*& text, int& length) = 0;
    // A word upper-cased, a literal's value, otherwise the text; null and 0 past the end.
    virtual void GetValueText(const char*& text, int& length) = 0;
    virtual double GetNumber() = 0;
    // Line within the command (1 = its first line) and column; 0 past the end.
    virtual int GetLine() = 0;
    virtual int GetColumn() = 0;
};
