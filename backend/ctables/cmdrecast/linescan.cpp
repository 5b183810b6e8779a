// Terminator search: a period ends a command only when nothing but white space and
// block comments follows it up to a line end; quotes and comments hide periods.
#include "linescan.h"

#include <algorithm>

#include "hostcompat/mbcs.h"
#include "hostcompat/textcodec.h"
#include "lexcursor.h"
#include "parseerror.h"

namespace {

// Bytes a walk through plain text stops at: NUL, periods, quotes, slashes, line ends, and the
// first bytes of characters the code page decides (every ASCII byte is a character of its own).
struct StopBytes {
    bool stop[256];
    constexpr StopBytes() : stop() {
        for (int c = 0x80; c < 256; ++c) stop[c] = true;
        for (const char* b = ".\"'/\n\r"; *b != '\0'; ++b)
            stop[static_cast<unsigned char>(*b)] = true;
        stop[0] = true;
    }
};
constexpr StopBytes kStops{};

inline bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }
inline bool IsLineEndByte(char c) { return c == '\n' || c == '\r'; }

// A walk over one line's bytes with the tokenizer's line counting; columns (in characters)
// are worked out only for an error.
class LineWalk {
  public:
    explicit LineWalk(const std::string& text)
        : m_text(text.c_str()), m_end(m_text + text.size()), m_p(m_text), m_lineStart(m_text) {}

    const char* m_text;
    const char* m_end;
    const char* m_p;
    const char* m_lineStart;
    int m_line = 1;

    int CharLength(const char* q) const {
        int n = KOVAMBmblen_A(q, static_cast<std::size_t>(m_end - q) + 1);
        return n < 1 ? 1 : n;
    }
    void Step() { m_p += IsHigh(*m_p) ? CharLength(m_p) : 1; }
    void SkipLineEnd() {
        char first = *m_p++;
        if (IsLineEndByte(*m_p) && *m_p != first) ++m_p;
        ++m_line;
        m_lineStart = m_p;
    }
    // A /* */ comment; an unclosed one ends in front of its line end.
    bool SkipBlockComment() {
        if (*m_p != '/' || m_p[1] != '*') return false;
        m_p += 2;
        while (*m_p != '\0' && !IsLineEndByte(*m_p)) {
            if (*m_p == '*' && m_p[1] == '/') {
                m_p += 2;
                break;
            }
            Step();
        }
        return true;
    }
    int Column(const char* at) const { return hostcompat::TextColumn(m_lineStart, at); }
    // Steps over block comments, blanks, tabs and line ends after a candidate period.
    // True when the period therefore ends the command.
    bool EndsCommand() {
        bool skippedAny = false;
        bool lineEnd = false;
        for (;;) {
            if (SkipBlockComment()) {
                skippedAny = true;
            } else if (IsLineEndByte(*m_p)) {
                SkipLineEnd();
                skippedAny = lineEnd = true;
            } else if (*m_p == ' ' || *m_p == '\t') {
                ++m_p;
                skippedAny = true;
            } else {
                break;
            }
        }
        return lineEnd || (*m_p == '\0' && skippedAny);
    }
};

}  // namespace

int FindTerminator(const std::string& line, bool commentLike) {
    if (commentLike) return FindCommentTerminator(line);
    LineWalk w(line);
    for (;;) {
        const char c = *w.m_p;
        if (c == '.') {
            int index = static_cast<int>(w.m_p - w.m_text);
            ++w.m_p;
            if (w.EndsCommand()) return index;
            continue;
        }
        if (c == '\0') return -1;
        if (IsLineEndByte(c)) {
            while (*w.m_p == ' ' || *w.m_p == '\t' || IsLineEndByte(*w.m_p)) {
                if (IsLineEndByte(*w.m_p))
                    w.SkipLineEnd();
                else
                    ++w.m_p;
            }
        } else if (c == '"' || c == '\'') {
            ++w.m_p;
            for (;;) {
                while (*w.m_p != c && !IsHigh(*w.m_p) && *w.m_p != '\0' && !IsLineEndByte(*w.m_p))
                    ++w.m_p;
                if (*w.m_p == c) break;
                if (*w.m_p == '\0' || IsLineEndByte(*w.m_p))
                    throw ParseError{w.m_line, w.Column(w.m_p), ParseError::kLiteralUnclosed};
                w.Step();
            }
            ++w.m_p;
        } else if (!w.SkipBlockComment()) {
            w.Step();
            // Only periods, quotes, slashes and line ends matter to the search.
            while (!kStops.stop[static_cast<unsigned char>(*w.m_p)]) ++w.m_p;
        }
    }
}

int FindCommentTerminator(const std::string& line) {
    LineWalk w(line);
    while (*w.m_p != '\0') {
        if (*w.m_p != '.') {
            w.Step();
            while (*w.m_p != '.' && *w.m_p != '\0' && !IsHigh(*w.m_p)) ++w.m_p;
            continue;
        }
        int index = static_cast<int>(w.m_p - w.m_text);
        ++w.m_p;
        while (*w.m_p == ' ' || *w.m_p == '\t') ++w.m_p;
        if (*w.m_p == '\0' || IsLineEndByte(*w.m_p)) return index;
    }
    return -1;
}

bool IsEndDataLine(const char* line, std::size_t size) {
    // A first byte in ASCII other than E or e upper-cases to no E: most data lines end here.
    if (size == 0 || (!IsHigh(line[0]) && line[0] != 'E' && line[0] != 'e')) return false;
    // Only the first eight bytes decide; upper-casing never changes byte lengths.
    return UpperCaseBytes(line, std::min<std::size_t>(size, 8)) == "END DATA";
}

bool IsEndDataLine(const std::string& line) { return IsEndDataLine(line.data(), line.size()); }

bool IsBlockEndLine(const char* line, std::size_t size, const char* closing) {
    const char* p = line;
    const char* const end = line + size;
    auto blanks = [&] {
        const char* from = p;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        return p != from;
    };
    // An ASCII word, compared with the upper-case word.
    auto word = [&](const char* upper) {
        for (; *upper != '\0'; ++upper, ++p)
            if (p == end || (*p & ~0x20) != *upper) return false;
        return true;
    };
    blanks();
    if (!word("END") || !blanks() || !word(closing)) return false;
    // The word must end here: END PROGRAMS closes nothing; a period, blanks or the line end may
    // follow.
    return p == end || *p == '.' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r';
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

bool OpensWithEndDefine(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '!') return false;
    // HoldsEndDefine finds the word's first "!": here the line's first word must be it.
    const std::string head = line.substr(first, line.find_first_of(" \t\r\n", first) - first);
    return HoldsEndDefine(head) && head.find('!', 1) == std::string::npos;
}

int FindMacroHeaderEnd(const std::string& line, int& depth) {
    LineWalk w(line);
    while (*w.m_p != '\0') {
        const char c = *w.m_p;
        if (c == '"' || c == '\'') {
            ++w.m_p;
            while (*w.m_p != '\0' && *w.m_p != c && !IsLineEndByte(*w.m_p)) w.Step();
            if (*w.m_p == c) ++w.m_p;
        } else if (!w.SkipBlockComment()) {
            if (c == '(') ++depth;
            if (c == ')' && depth > 0 && --depth == 0) return static_cast<int>(w.m_p - w.m_text) + 1;
            w.Step();
        }
    }
    return -1;
}

bool OnlyCommentsFrom(const std::string& line, std::size_t index) {
    if (index >= line.size()) return true;
    const std::string rest = line.substr(index);
    LineWalk w(rest);
    for (;;) {
        if (w.SkipBlockComment()) continue;
        const char c = *w.m_p;
        if (c == '\0') return true;
        if (c != ' ' && c != '\t' && !IsLineEndByte(c)) return false;
        ++w.m_p;
    }
}

bool EndsInOpenBlockComment(const std::string& text) {
    std::size_t end = text.size();
    if (end > 0 && text[end - 1] == '\n') --end;
    // Most commands hold no "/*" at all; only the last line of the others is walked.
    bool opens = false;
    for (std::size_t at = text.find('/'); at != std::string::npos && at + 1 < end && !opens;
         at = text.find('/', at + 1))
        opens = text[at + 1] == '*';
    if (!opens) return false;
    // The last line as the tokenizer sees it: a carriage return alone ends a line too.
    std::size_t last = end;
    if (last > 0 && text[last - 1] == '\r') --last;
    std::size_t start = last == 0 ? std::string::npos : text.find_last_of("\r\n", last - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string line = text.substr(start, end - start);
    // A NUL byte would end the walk early, and every later run would close the comment again.
    std::replace(line.begin(), line.end(), '\0', ' ');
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
