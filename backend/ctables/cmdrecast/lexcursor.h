// The tokenizer's position: a character cursor plus the line it is on. Stepping over a
// line end (LF, CR, LF CR or CR LF) counts one line and restarts the column.
#pragma once

#include "charclass.h"

struct LexCursor {
    explicit LexCursor(const char* text) : chars(text) {}

    int Code() const { return chars.Code(); }
    int Column() const { return chars.GetCharCount(); }
    const char* Position() const { return chars.Position(); }
    int Advance() { return chars.Advance(); }
    template <class Keep>
    void SkipAsciiWhile(Keep keep) { chars.SkipAsciiWhile(keep); }

    // Steps over the line end at the cursor.
    void SkipLineEnd() {
        int first = chars.Code();
        int next = chars.Advance();
        if (IsLineEnd(next) && next != first) chars.Advance();
        ++line;
        chars.SetCharCount(0);
    }
    // Steps over blanks, tabs and line ends; true when anything was skipped.
    bool SkipWhitespace() {
        bool skipped = false;
        while (IsWhiteSpace(Code())) {
            if (IsLineEnd(Code())) SkipLineEnd();
            else SkipAsciiWhile([](unsigned char c) { return c == ' ' || c == '\t'; });
            skipped = true;
        }
        return skipped;
    }
    // Steps over a /* */ comment; an unclosed one ends in front of its line end.
    bool SkipBlockComment() {
        if (Code() != '/' || Position()[1] != '*') return false;
        Advance();
        Advance();
        while (Code() != 0 && !IsLineEnd(Code())) {
            if (Code() == '*' && Position()[1] == '/') {
                Advance();
                Advance();
                break;
            }
            Advance();
        }
        return true;
    }

    MBCharPointer chars;
    int line = 1;
};
