// Terminator search: a period ends a command only when nothing but white space and
// block comments follows it up to a line end; quotes and comments hide periods.
#include "linescan.h"

#include <algorithm>

#include "lexcursor.h"
#include "parseerror.h"

namespace {

// Steps over block comments, blanks, tabs and line ends after a candidate period.
// True when the period therefore ends the command.
bool EndsCommand(LexCursor& cur) {
    bool skippedAny = false;
    bool lineEnd = false;
    for (;;) {
        if (cur.SkipBlockComment()) {
            skippedAny = true;
        } else if (IsLineEnd(cur.Code())) {
            cur.SkipLineEnd();
            skippedAny = lineEnd = true;
        } else if (cur.Code() == ' ' || cur.Code() == '\t') {
            cur.Advance();
            skippedAny = true;
        } else {
            break;
        }
    }
    return lineEnd || (cur.Code() == 0 && skippedAny);
}

}  // namespace

int FindTerminator(const std::string& line, bool commentLike) {
    if (commentLike) return FindCommentTerminator(line);
    LexCursor cur(line.c_str());
    for (;;) {
        int c = cur.Code();
        if (c == '.') {
            int index = static_cast<int>(cur.Position() - line.c_str());
            cur.Advance();
            if (EndsCommand(cur)) return index;
            continue;
        }
        if (c == 0) return -1;
        if (IsLineEnd(c)) {
            cur.SkipWhitespace();
        } else if (c == '"' || c == '\'') {
            cur.Advance();
            while (cur.Code() != c) {
                if (cur.Code() == 0 || IsLineEnd(cur.Code()))
                    throw ParseError{cur.line, cur.Column(), ParseError::kLiteralUnclosed};
                cur.Advance();
                cur.SkipAsciiWhile([c](unsigned char b) { return b != c && b != '\n' && b != '\r'; });
            }
            cur.Advance();
        } else if (!cur.SkipBlockComment()) {
            cur.Advance();
            // Only periods, quotes, slashes and line ends matter to the search.
            cur.SkipAsciiWhile([](unsigned char b) {
                return b != '.' && b != '"' && b != '\'' && b != '/' && b != '\n' && b != '\r';
            });
        }
    }
}

int FindCommentTerminator(const std::string& line) {
    MBCharPointer cur(line.c_str());
    while (cur.Code() != 0) {
        if (cur.Code() != '.') {
            cur.Advance();
            cur.SkipAsciiWhile([](unsigned char b) { return b != '.'; });
            continue;
        }
        int index = static_cast<int>(cur.Position() - line.c_str());
        int c = cur.Advance();
        while (c == ' ' || c == '\t') c = cur.Advance();
        if (c == 0 || IsLineEnd(c)) return index;
    }
    return -1;
}

bool IsEndDataLine(const std::string& line) {
    // Only the first eight bytes decide; upper-casing never changes byte lengths.
    return UpperCaseBytes(line.data(), std::min<std::size_t>(line.size(), 8)) == "END DATA";
}

bool HoldsEndDefine(const std::string& line) {
    static const char kWord[] = "!ENDDEFINE";
    const std::size_t n = sizeof kWord - 1;
    // "!" is never a byte of a multibyte character, so a byte search finds only the word.
    for (std::size_t at = line.find('!'); at != std::string::npos; at = line.find('!', at + 1)) {
        if (line.size() - at < n) return false;
        bool same = true;
        for (std::size_t i = 1; i < n && same; ++i) same = (line[at + i] & ~0x20) == kWord[i];
        if (!same) continue;
        // The word scanner takes a following period into the word: !ENDDEFINE. closes too.
        char next = at + n < line.size() ? line[at + n] : '\0';
        if (next == '.' || !IsWordContinuation(static_cast<signed char>(next))) return true;
    }
    return false;
}

bool EndsInOpenBlockComment(const std::string& text) {
    std::size_t end = text.size();
    if (end > 0 && text[end - 1] == '\n') --end;
    std::size_t start = end == 0 ? 0 : text.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    const std::string line = text.substr(start, end - start);
    LexCursor cur(line.c_str());
    while (cur.Code() != 0 && !IsLineEnd(cur.Code())) {
        int c = cur.Code();
        if (c == '"' || c == '\'') {
            cur.Advance();
            while (cur.Code() != 0 && !IsLineEnd(cur.Code()) && cur.Code() != c) cur.Advance();
            if (cur.Code() == c) cur.Advance();
        } else if (const char* from = cur.Position(); cur.SkipBlockComment()) {
            // An unclosed comment stops in front of the line end; a closed one after its "*/".
            const char* at = cur.Position();
            bool closed = at - from >= 4 && at[-2] == '*' && at[-1] == '/';
            if (!closed) return true;
        } else {
            cur.Advance();
        }
    }
    return false;
}
