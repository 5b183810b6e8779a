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
