// The plain-command walk follows two sets of rules at once: the terminator search, which
// decides where the command ends (a period followed only by blanks and block comments up to
// the line end, quotes and comments hiding periods), and the lexical check, which decides
// whether the converter would stop at an error. Whenever the two could part, or the converter
// would write a byte differently (a period added or merged, blanks after the period dropped,
// a carriage return taken off), the walk gives up and leaves the command to the full path.
#include "plaincommand.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "commandcheck.h"
#include "commandwords.h"
#include "earlierframe.h"
#include "kovatokentypes.h"
#include "lexbytes.h"
#include "linescan.h"

namespace {

using namespace lexbytes;

// Bytes that continue a word here: the period is looked at on its own (it may end the
// command), and bytes from 0x80 up end the walk.
struct WordBytes {
    bool in[256];
    constexpr WordBytes() : in() {
        for (int c = 0; c < 0x80; ++c) in[c] = (kClasses.bits[c] & kWordCont) && c != '.';
    }
};
constexpr WordBytes kWord{};

// Bytes a comment command's line is walked over without a second look.
struct CommentBytes {
    bool plain[256];
    constexpr CommentBytes() : plain() {
        for (int c = 1; c < 0x80; ++c) plain[c] = c != '\n' && c != '\r';
    }
};
constexpr CommentBytes kCommentPlain{};

inline unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsAsciiWordStart(char c) {
    return static_cast<unsigned char>(c) < 0x80 && (ClassOf(c) & kWordStart);
}

// A word of ASCII bytes as the checker's head of it: upper-cased, at most its first eight bytes.
TokenHead WordHead(const char* begin, const char* end) {
    TokenHead head;
    head.type = kString;
    head.size = static_cast<std::size_t>(end - begin);
    head.prefixSize = head.size < TokenHead::kPrefixSize ? static_cast<int>(head.size)
                                                         : TokenHead::kPrefixSize;
    for (int i = 0; i < head.prefixSize; ++i) {
        char c = begin[i];
        head.prefix[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return head;
}

#if defined(__SSE2__)
// Bytes in [low, high], for bytes below 0x80 (the signed comparison puts the others below).
inline __m128i InRange(__m128i bytes, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(high + 1)), bytes));
}
inline std::uint32_t Mask(__m128i bytes) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}
#endif

// Most bytes of everyday commands are words, blanks and operators, which the walk steps over
// without ever giving up or ending the command. From a token boundary, this skips such bytes 16
// at a time: blanks, tabs and printable ASCII characters other than ! " & ' * . \ ^ ` (quotes,
// periods, comments, macro words and bytes that are no token), where a slash must not open a
// comment and a digit must continue a word (a number may be out of range or lack its exponent's
// digits). It stops at the first other byte, at a line feed (a line end needs its own look) and
// where fewer than 16 bytes are left; inWord then tells whether the byte before the stop belongs
// to a word, so that the walk goes on as it would have.
#if defined(__SSE2__)
const char* SkipQuietBytes(const char* p, const char* end, bool& inWord) {
    std::uint32_t carry = 0;  // 1 when the byte before the block belongs to a word
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i excluded = _mm_or_si128(InRange(bytes, '!', '"'), InRange(bytes, '&', '\''));
        excluded = _mm_or_si128(excluded, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('*')));
        excluded = _mm_or_si128(excluded, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')));
        excluded = _mm_or_si128(excluded, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
        excluded = _mm_or_si128(excluded, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('^')));
        excluded = _mm_or_si128(excluded, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('`')));
        const __m128i allowed = _mm_or_si128(_mm_andnot_si128(excluded, InRange(bytes, ' ', '~')),
                                             _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
        // With the bit for lower case set, @ A-Z a-z fall in ` to z; ` itself is excluded.
        const __m128i starts = _mm_or_si128(
            InRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), '`', 'z'), InRange(bytes, '#', '$'));
        const __m128i digits = InRange(bytes, '0', '9');
        const std::uint32_t s = Mask(starts), d = Mask(digits);
        const std::uint32_t c = s | d | Mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('_')));
        // A byte belongs to a word when it begins one, or continues one the byte before belongs
        // to: the carries of s + c + carry, bit i + 1 telling for byte i.
        const std::uint32_t word = ((s + c + carry) ^ s ^ c) >> 1;
        // A slash that opens a comment stops the skip where the comment begins; one in the
        // block's last byte is left to the byte-by-byte walk.
        const std::uint32_t slashes = Mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')));
        const std::uint32_t stars = Mask(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('*')));
        const std::uint32_t opening = slashes & ((stars >> 1) | 0x8000u);
        const std::uint32_t stop = (~Mask(allowed) | (d & ~word) | opening) & 0xFFFFu;
        if (stop != 0) {
            const int at = __builtin_ctz(stop);
            inWord = at > 0 ? ((word >> (at - 1)) & 1u) != 0 : carry != 0;
            return p + at;
        }
        carry = (word >> 15) & 1u;
        p += 16;
    }
    inWord = carry != 0;
    return p;
}
#else
const char* SkipQuietBytes(const char* p, const char*, bool& inWord) {
    inWord = false;
    return p;
}
#endif

// A comment's line: skips 16 bytes at a time up to the first line feed, carriage return, NUL or
// byte beyond ASCII, or to where fewer than 16 bytes are left.
#if defined(__SSE2__)
const char* SkipCommentBytes(const char* p, const char* end) {
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Below 1 as signed bytes: NUL and every byte from 0x80 up.
        __m128i stop = _mm_cmpgt_epi8(_mm_set1_epi8(1), bytes);
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        const std::uint32_t m = Mask(stop);
        if (m != 0) return p + __builtin_ctz(m);
        p += 16;
    }
    return p;
}
#else
const char* SkipCommentBytes(const char* p, const char*) { return p; }
#endif

class PlainScan {
  public:
    PlainScan(const char* text, const char* end) : m_text(text), m_end(end), m_p(text) {}

    PlainCommand Run();

  private:
    enum Step { kGoOn, kEnd, kGiveUp };

    PlainCommand Ordinary();
    PlainCommand CommentCommand();
    PlainCommand InlineData();

    Step AtPeriod();
    Step Word();
    Step Number();
    Step Literal();
    Step BlockComment();
    Step NewLine();

    Step GiveUp(const char* at) {
        m_needMore = at >= m_end;
        return kGiveUp;
    }
    PlainCommand NotPlain() const {
        PlainCommand none;
        none.needMore = m_needMore;
        return none;
    }
    PlainCommand NotPlain(const char* at) {
        GiveUp(at);
        return NotPlain();
    }
    PlainCommand Plain(const char* after, bool inlineData) const {
        PlainCommand command;
        command.size = static_cast<std::size_t>(after - m_text);
        command.lines = m_lines;
        command.inlineData = inlineData;
        return command;
    }

    const char* const m_text;
    const char* const m_end;
    const char* m_p;
    const char* m_after = nullptr;  // past the line feed of the terminator's line
    int m_lines = 0;
    bool m_needMore = false;
};

PlainCommand PlainScan::Run() {
    const char* q = m_text;
    while (IsBlank(*q)) ++q;
    if (*q == '*') return CommentCommand();  // "*", "**" and "*>" all open a comment
    if (!IsAsciiWordStart(*q)) return NotPlain(q);
    const char* begin = q;
    while (kWord.in[Byte(q)]) ++q;
    // A period in the first word makes it differ between the line and the command text.
    if (*q == '.' || Byte(q) >= 0x80) return NotPlain(q);
    const TokenHead first = WordHead(begin, q);
    const std::optional<CommandKind> kind = SpecialKind(first);
    if (kind == CommandKind::kComment || kind == CommandKind::kDocument)
        return OpensEarlierFrame(begin) ? NotPlain(q) : CommentCommand();
    if (!kind) {  // BEGIN: inline data when DATA follows on the same line
        while (IsBlank(*q)) ++q;
        if (!IsAsciiWordStart(*q)) return NotPlain(q);
        begin = q;
        while (kWord.in[Byte(q)] || *q == '.') ++q;
        // A program or GPL block is left to the command stream, which copies it whole.
        if (Byte(q) >= 0x80 || BlockOf(WordHead(begin, q)) != commandwords::kDataBlock)
            return NotPlain(q);
        return InlineData();
    }
    if (first.Matches("TABLES", 3) || first.Matches("IGRAPH", 3) || first.Matches("DEFINE", 0))
        return NotPlain(q);
    m_p = q;
    return Ordinary();
}

PlainCommand PlainScan::Ordinary() {
    bool quiet = true;  // at the start of a line: skip what needs no look
    for (;;) {
        Step step = kGoOn;
        if (quiet) {
            quiet = false;
            bool inWord = false;
            m_p = SkipQuietBytes(m_p, m_end, inWord);
            if (inWord) {  // stopped inside a word: its own walk goes on from here
                step = Word();
                if (step == kEnd) return Plain(m_after, false);
                if (step == kGiveUp) return NotPlain();
            }
        }
        const char c = *m_p;
        switch (kActions.of[Byte(m_p)]) {
            case kActSpace:
                ++m_p;
                continue;
            case kActWord:  // bytes from 0x80 up too
                step = Byte(m_p) < 0x80 ? Word() : GiveUp(m_p);
                break;
            case kActQuote:
                step = Literal();
                break;
            case kActDigit:
                step = Number();
                break;
            case kActPeriod:
                step = AtPeriod();
                if (step == kGoOn) {
                    if (IsDigit(m_p[1])) {
                        step = Number();
                    } else {
                        ++m_p;
                    }
                }
                break;
            case kActOperator:
                if (c == '/' && m_p[1] == '*') {
                    step = BlockComment();
                } else if (c == '&' && m_p[1] == '/') {
                    // "&/" is an operator to the checker, but its "/*" opens a comment to the
                    // terminator search.
                    step = GiveUp(m_p);
                } else {
                    m_p = SkipOperator(m_p);
                }
                break;
            case kActBang:
                ++m_p;
                if (*m_p == '*') {
                    ++m_p;
                } else if (IsDigit(*m_p)) {
                    while (IsDigit(*m_p)) ++m_p;
                } else {
                    step = Word();
                }
                break;
            case kActLineEnd:
                step = c == '\n' ? NewLine() : GiveUp(m_p);
                quiet = true;
                break;
            default:  // invalid characters, NUL (the end of the bytes at hand too), 0x80 and up
                step = GiveUp(m_p);
                break;
        }
        if (step == kEnd) return Plain(m_after, false);
        if (step == kGiveUp) return NotPlain();
    }
}

// At a period: the command's end when only blanks and block comments follow up to the line
// feed. A period that ends the command is left for the converter to write back: it is plain
// only when the converter's copy is byte for byte the same.
PlainScan::Step PlainScan::AtPeriod() {
    const char* r = m_p + 1;
    bool comment = false;
    for (;;) {
        if (IsBlank(*r)) {
            ++r;
        } else if (r[0] == '/' && r[1] == '*') {
            comment = true;
            r += 2;
            for (;;) {
                const char c = *r;
                if (c == '*' && r[1] == '/') {
                    r += 2;
                    break;
                }
                if (c == '\n') break;
                if (c == '\r' || c == '\0' || Byte(r) >= 0x80) return GiveUp(r);
                ++r;
            }
        } else {
            break;
        }
    }
    if (*r == '\r' || *r == '\0') return GiveUp(r);
    if (*r != '\n') return kGoOn;
    // Blanks alone after the period are dropped; a period after a period is not doubled.
    if ((r != m_p + 1 && !comment) || (m_p > m_text && m_p[-1] == '.')) return GiveUp(m_p);
    ++m_lines;
    m_after = r + 1;
    return kEnd;
}

PlainScan::Step PlainScan::Word() {
    for (;;) {
        while (kWord.in[Byte(m_p)]) ++m_p;
        if (*m_p != '.') return kGoOn;  // the next byte's own case looks at anything else
        Step step = AtPeriod();
        if (step != kGoOn) return step;
        ++m_p;
    }
}

PlainScan::Step PlainScan::Number() {
    const char* start = m_p;
    while (IsDigit(*m_p)) ++m_p;
    if (*m_p == '.') {
        Step step = AtPeriod();
        if (step == kGiveUp) return step;
        if (step == kEnd) return NumberFits(start, m_p, false) ? kEnd : GiveUp(start);
        ++m_p;
        while (IsDigit(*m_p)) ++m_p;
    }
    bool exponent = false;
    if (!SkipExponent(m_p, exponent)) return GiveUp(m_p);
    return NumberFits(start, m_p, exponent) ? kGoOn : GiveUp(start);
}

PlainScan::Step PlainScan::Literal() {
    const char quote = *m_p++;
    // Doubled quotes and pieces joined by "+" are literals one after another here: neither
    // makes an error or hides a period.
    for (;;) {
        const char c = *m_p;
        if (c == quote) break;
        if (ClassOf(c) & kLiteralStop) return GiveUp(m_p);
        ++m_p;
    }
    ++m_p;
    return kGoOn;
}

PlainScan::Step PlainScan::BlockComment() {
    m_p += 2;
    for (;;) {
        const char c = *m_p;
        if (c == '*' && m_p[1] == '/') {
            m_p += 2;
            return kGoOn;
        }
        if (c == '\n') return kGoOn;  // closed by its line end
        if (c == '\r' || c == '\0' || Byte(m_p) >= 0x80) return GiveUp(m_p);
        ++m_p;
    }
}

// A line feed inside the command: a blank next line would end it without a period.
PlainScan::Step PlainScan::NewLine() {
    ++m_lines;
    ++m_p;
    const char* r = m_p;
    while (IsBlank(*r)) ++r;
    if (*r == '\n' || *r == '\r' || *r == '\0') return GiveUp(r);
    m_p = r;
    return kGoOn;
}

// A comment or document ends at a period with only blanks after it on its line; plain when
// nothing follows that period and no period comes just before it.
PlainCommand PlainScan::CommentCommand() {
    const char* line = m_text;
    for (;;) {
        const char* q = SkipCommentBytes(line, m_end);
        while (kCommentPlain.plain[Byte(q)]) ++q;
        if (*q != '\n') return NotPlain(q);
        ++m_lines;
        const char* last = q;
        while (last > line && IsBlank(last[-1])) --last;
        if (last > line && last[-1] == '.') {
            if (last != q || (last - 1 > line && last[-2] == '.')) return NotPlain(q);
            return Plain(q + 1, false);
        }
        line = q + 1;
        const char* r = line;
        while (IsBlank(*r)) ++r;
        if (*r == '\n' || *r == '\r' || *r == '\0') return NotPlain(r);
    }
}

// Inline data runs to its END DATA line, whatever the lines between hold; plain when no line
// ends in a carriage return and the END DATA line ends in its period.
PlainCommand PlainScan::InlineData() {
    const char* line = m_text;
    for (bool first = true;; first = false) {
        const void* found = std::memchr(line, '\n', static_cast<std::size_t>(m_end - line));
        if (found == nullptr) return NotPlain(m_end);
        const char* nl = static_cast<const char*>(found);
        if (nl > line && nl[-1] == '\r') return NotPlain(nl);
        ++m_lines;
        // Only a line that begins with E, e or a byte beyond ASCII can be the END DATA line.
        const bool maybeEnd = *line == 'E' || *line == 'e' || Byte(line) >= 0x80;
        if (!first && maybeEnd && IsEndDataLine(line, static_cast<std::size_t>(nl - line))) {
            if (nl[-1] != '.') return NotPlain(nl);
            return Plain(nl + 1, true);
        }
        line = nl + 1;
    }
}

}  // namespace

PlainCommand ScanPlainCommand(const char* text, const char* end) {
    return PlainScan(text, end).Run();
}

bool IsBlankLineAt(const char* text) {
    while (IsBlank(*text)) ++text;
    return *text == '\n';
}
