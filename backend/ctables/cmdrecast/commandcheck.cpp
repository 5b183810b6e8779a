// The copy-through check: the tokenizer's rules walked over bytes. ASCII bytes are always
// characters of their own; the host is asked only for the length of other characters. Lines
// are counted as the tokenizer counts them; a column is worked out only for an error.
#include "commandcheck.h"

#include <cstdint>
#include <cstring>

#include "commandwords.h"
#include "hostcompat/mbcs.h"
#include "hostcompat/textcodec.h"
#include "kovatokentypes.h"
#include "lexbytes.h"

namespace {

using namespace lexbytes;

class Checker {
  public:
    Checker(const char* text, std::size_t length, CommandCheck& out)
        : m_p(text), m_end(text + length), m_lineStart(text), m_out(out) {}

    void Run(bool batch, int limit);

  private:
    // Byte length of the character at q, which begins with a byte from 0x80 up.
    int CharLength(const char* q) const {
        int n = KOVAMBmblen_A(q, static_cast<std::size_t>(m_end - q) + 1);
        return n < 1 ? 1 : n;
    }
    void StepChar() { m_p += (ClassOf(*m_p) & kHigh) ? CharLength(m_p) : 1; }
    void SkipLineEnd() {
        char first = *m_p++;
        if ((*m_p == '\n' || *m_p == '\r') && *m_p != first) ++m_p;
        ++m_line;
        m_lineStart = m_p;
    }
    void SkipBlockComment() {
        m_p += 2;
        for (;;) {
            char c = *m_p;
            if (c == '\0' || c == '\n' || c == '\r') return;
            if (c == '*' && m_p[1] == '/') {
                m_p += 2;
                return;
            }
            StepChar();
        }
    }
    // White space and block comments before a token.
    void SkipGap() {
        for (;;) {
            std::uint8_t cls = ClassOf(*m_p);
            if (cls & kSpace) {
                ++m_p;
            } else if (cls & kLineEnd) {
                SkipLineEnd();
            } else if (*m_p == '/' && m_p[1] == '*') {
                SkipBlockComment();
            } else {
                return;
            }
        }
    }
    // White space around the "+" that joins the pieces of a literal.
    void SkipJoinSpace() {
        for (;;) {
            if (*m_p == ' ' || *m_p == '\t') {
                ++m_p;
            } else if (*m_p == '\n' || *m_p == '\r') {
                SkipLineEnd();
            } else {
                return;
            }
        }
    }
    void SkipWordRun() {
        for (;;) {
            while ((ClassOf(*m_p) & (kWordCont | kHigh)) == kWordCont) ++m_p;
            if (!(ClassOf(*m_p) & kHigh)) return;
            m_p += CharLength(m_p);
        }
    }

    bool Fail(int code, const char* at, int line) {
        m_out.failed = true;
        m_out.error = ParseError{line, hostcompat::TextColumn(m_lineStart, at), code};
        return false;
    }

    int ScanToken(TokenHead* head);
    void CheckRest();
    bool ScanLiteral(TokenHead* head);
    bool ScanNumber();
    void ScanOperator(bool& token);
    void SetUpperHead(TokenHead& head, const char* begin) const;

    const char* m_p;
    const char* m_end;
    const char* m_lineStart;
    int m_line = 1;
    CommandCheck& m_out;
};

void AppendToHead(TokenHead& head, const char* bytes, std::size_t n) {
    std::size_t room = static_cast<std::size_t>(TokenHead::kPrefixSize - head.prefixSize);
    std::size_t copy = n < room ? n : room;
    std::memcpy(head.prefix + head.prefixSize, bytes, copy);
    head.prefixSize += static_cast<int>(copy);
    head.size += n;
}

bool Checker::ScanLiteral(TokenHead* head) {
    char quote = *m_p++;
    const char* piece = m_p;
    for (;;) {
        for (;;) {
            while (*m_p != quote && !(ClassOf(*m_p) & kLiteralStop)) ++m_p;
            char c = *m_p;
            if (c == quote) break;
            if (c == '\0' || c == '\n' || c == '\r')
                return Fail(ParseError::kLiteralUnclosed, m_p, m_line);
            m_p += CharLength(m_p);
        }
        if (head) AppendToHead(*head, piece, static_cast<std::size_t>(m_p - piece));
        ++m_p;
        if (*m_p == quote) {  // a doubled quote stands for one
            if (head) AppendToHead(*head, m_p, 1);
            piece = ++m_p;
            continue;
        }
        SkipJoinSpace();
        if (*m_p != '+') return true;
        // A "+" not followed by a quote is left for the operator scanner.
        const char* plus = m_p;
        const char* plusLineStart = m_lineStart;
        int plusLine = m_line;
        ++m_p;
        SkipJoinSpace();
        if (*m_p != '"' && *m_p != '\'') {
            m_p = plus;
            m_lineStart = plusLineStart;
            m_line = plusLine;
            return true;
        }
        quote = *m_p++;
        piece = m_p;
    }
}

bool Checker::ScanNumber() {
    const char* start = m_p;
    while (IsDigit(*m_p)) ++m_p;
    if (*m_p == '.') {
        ++m_p;
        while (IsDigit(*m_p)) ++m_p;
    }
    bool exponent = false;
    if (!SkipExponent(m_p, exponent)) return Fail(ParseError::kExponentWithoutDigits, m_p, m_line);
    if (!NumberFits(start, m_p, exponent)) return Fail(ParseError::kBadNumber, start, m_line);
    return true;
}

void Checker::ScanOperator(bool& token) {
    token = *m_p != ',';  // commas only separate
    m_p = SkipOperator(m_p);
}

void Checker::SetUpperHead(TokenHead& head, const char* begin) const {
    head.size = static_cast<std::size_t>(m_p - begin);
    const std::size_t room =
        head.size < TokenHead::kPrefixSize ? head.size : TokenHead::kPrefixSize;
    std::size_t i = 0;
    for (; i < room && !(ClassOf(begin[i]) & kHigh); ++i) {
        char c = begin[i];
        head.prefix[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    head.prefixSize = static_cast<int>(i);
    if (i == room) return;
    // A character of the code page: the prefix ends at a character boundary, so upper-casing
    // it alone gives the same bytes as upper-casing the whole word.
    const char* q = begin;
    while (q < m_p) {
        int n = (ClassOf(*q) & kHigh) ? CharLength(q) : 1;
        if (q + n - begin > TokenHead::kPrefixSize) break;
        q += n;
    }
    head.prefixSize = static_cast<int>(q - begin);
    char buffer[TokenHead::kPrefixSize + 1];
    for (int k = 0; k < head.prefixSize; ++k) {
        char c = begin[k];
        buffer[k] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    buffer[head.prefixSize] = '\0';
    KOVAMBstrupr_A(buffer);
    std::memcpy(head.prefix, buffer, static_cast<std::size_t>(head.prefixSize));
}

}  // namespace

std::optional<CommandKind> SpecialKind(const TokenHead& first) {
    // Every keyword begins with one of these; most commands are told at once.
    char lead = first.prefixSize > 0 ? first.prefix[0] : '\0';
    if (lead != '*' && lead != 'C' && lead != 'D' && lead != 'B') return CommandKind::kOrdinary;
    if (first.Matches("*", 3) || first.Matches("**", 3) || first.Matches("*>", 3) ||
        commandwords::IsCommentWord(first.prefix, static_cast<std::size_t>(first.prefixSize),
                                    first.size))
        return CommandKind::kComment;
    if (first.Matches("DOCUMENT", 3)) return CommandKind::kDocument;
    if (first.Matches("BEGIN", 0)) return std::nullopt;
    return CommandKind::kOrdinary;
}

commandwords::Block BlockOf(const TokenHead& second) {
    // Every block word fits the prefix; a longer word opens none.
    if (static_cast<std::size_t>(second.prefixSize) != second.size) return commandwords::kNoBlock;
    return commandwords::BlockOf(second.prefix, second.size);
}

namespace {

// Scans the token at the cursor; its type, or 0 for a comma (no token) and for an error.
int Checker::ScanToken(TokenHead* head) {
    const char c = *m_p;
    switch (kActions.of[static_cast<unsigned char>(c)]) {
        case kActWord:
            SkipWordRun();
            return kString;
        case kActQuote:
            return ScanLiteral(head) ? kLiteral : 0;
        case kActDigit:
            return ScanNumber() ? kNumber : 0;
        case kActPeriod:
            if (IsDigit(m_p[1])) return ScanNumber() ? kNumber : 0;
            ++m_p;
            return kOperator;
        case kActOperator: {
            bool token = false;
            ScanOperator(token);
            return token ? kOperator : 0;
        }
        case kActBang:
            ++m_p;
            if (*m_p == '*') {
                ++m_p;
            } else if (IsDigit(*m_p)) {
                while (IsDigit(*m_p)) ++m_p;
            } else {
                SkipWordRun();
            }
            return kString;
        default:
            Fail(ParseError::kInvalidCharacter, m_p, m_line);
            return 0;
    }
}

void Checker::Run(bool batch, int limit) {
    // In batch syntax a sign in the first column only marks a new command.
    if (batch && (*m_p == '+' || *m_p == '-')) ++m_p;
    // The first two tokens tell the command's kind; they are looked at closely.
    bool awaitingData = false;  // BEGIN came first
    while (m_out.count < 2) {
        SkipGap();
        if (*m_p == '\0') return;
        TokenHead& head = m_out.heads[m_out.count];
        const char* begin = m_p;
        int type = ScanToken(&head);
        if (m_out.failed) return;
        if (type != 0) {
            ++m_out.count;
            head.type = type;
            if (type == kString) {
                SetUpperHead(head, begin);
            } else if (type != kLiteral) {
                AppendToHead(head, begin, static_cast<std::size_t>(m_p - begin));
            }
            if (m_out.count == 1) {
                const std::optional<CommandKind> kind = SpecialKind(head);
                if (kind && *kind != CommandKind::kOrdinary) {
                    m_out.kind = *kind;
                    return;
                }
                awaitingData = !kind;
            } else if (awaitingData) {
                const CommandKind kind = commandwords::KindOfBlock(BlockOf(head));
                if (kind != CommandKind::kOrdinary) {
                    m_out.kind = kind;
                    return;
                }
            }
        }
        if (limit > 0 && m_out.count >= limit) return;
    }
    if (limit > 0) {
        for (;;) {
            SkipGap();
            if (*m_p == '\0') return;
            if (ScanToken(nullptr) != 0) {
                if (++m_out.count >= limit) return;
            } else if (m_out.failed) {
                return;
            }
        }
    }
    CheckRest();
}

// The rest of a command is only checked: the common tokens (words, blanks, operators) are
// stepped over here, the others go to their scanners.
void Checker::CheckRest() {
    int count = m_out.count;
    for (;;) {
        const char c = *m_p;
        switch (kActions.of[static_cast<unsigned char>(c)]) {
            case kActWord:
                ++count;
                SkipWordRun();
                break;
            case kActSpace:
                ++m_p;
                while (*m_p == ' ') ++m_p;
                break;
            case kActLineEnd:
                SkipLineEnd();
                break;
            case kActOperator:
                if (c == '/' && m_p[1] == '*') {
                    SkipBlockComment();
                } else if (c == ',') {
                    ++m_p;  // commas only separate
                } else {
                    ++count;
                    m_p = SkipOperator(m_p);
                }
                break;
            case kActEnd:
                m_out.count = count;
                return;
            default:
                if (ScanToken(nullptr) != 0) {
                    ++count;
                } else if (m_out.failed) {
                    return;
                }
                break;
        }
    }
}

}  // namespace

CommandCheck CheckCommand(const char* text, std::size_t length, bool batch, int limit) {
    CommandCheck out;
    if (text == nullptr) return out;
    Checker(text, length, out).Run(batch, limit);
    return out;
}
