// Compact one-line dumps of token sequences for table-driven tests:
// w<word value> n<number text> l<literal value> o<operator text>, separated by blanks.
#pragma once

#include <string>

#include "kovatokensequence.h"

inline std::string DumpTokens(KOVATokenSequence& seq) {
    std::string out;
    seq.SetPosition(0);
    while (seq.Next()) {
        const char* text;
        int length;
        if (!out.empty()) out += ' ';
        switch (seq.GetTokenType()) {
            case kString: out += 'w'; seq.GetValueText(text, length); break;
            case kNumber: out += 'n'; seq.GetText(text, length); break;
            case kLiteral: out += 'l'; seq.GetValueText(text, length); break;
            default: out += 'o'; seq.GetText(text, length); break;
        }
        out.append(text, static_cast<std::size_t>(length));
    }
    return out;
}
