// Tokenizer: white space and block comments are skipped, then five scanners are tried
// in a fixed order at each position.
#include "kovatokenvector.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>

#include "commandwords.h"
#include "lexcursor.h"
#include "reservedwords.h"

namespace {

// Turns the text of one command into typed tokens and finds out early whether its body is syntax
// at all. The KOVATokenVector constructor runs the loop: it moves the scanner's own cursor over
// the gaps, offers each position to the scanners, and the one that accepts steps over its text and
// adds a token to the vector. After the first stored token, and after the second when the first is
// BEGIN, the loop decides the command's kind and stops if the rest is not to be tokenized. Lexical
// errors leave as a thrown ParseError carrying line, column and code.
class Scanner {
public:
    Scanner(const char* text, KOVATokenVector& tokens) : m_cur(text), m_tokens(tokens) {}

    LexCursor& Cursor() { return m_cur; }
    // When false, tokens are checked but neither built nor stored.
    void SetStore(bool store) { m_store = store; }

    // A scanner that returns false leaves the cursor where it was, so the next one can try the
    // same character.
    bool ScanLiteral();
    bool ScanBangWord();
    bool ScanNumber();
    bool ScanOperator();
    bool ScanWord();

private:
    // Reports the place the cursor has reached, not the start of the token.
    [[noreturn]] void Fail(int code) { throw ParseError{m_cur.line, m_cur.Column(), code}; }

    LexCursor m_cur;
    KOVATokenVector& m_tokens;
    bool m_store = true;
};

// Builds one token from a literal and the literals joined to it: 'it''s' has the value it's, and
// 'ab' + "cd" has the value abcd. The text is copied in pieces, each running from piece to the
// next closing quote.
bool Scanner::ScanLiteral() {
    int quote = m_cur.Code();
    if (quote != '"' && quote != '\'') return false;
    const LexCursor start = m_cur;
    std::string value;
    m_cur.Advance();
    const char* piece = m_cur.Position();
    for (;;) {
        while (m_cur.Code() != quote) {
            // A literal may not run over a line end; only a '+' between two closed literals
            // carries it to another line.
            if (m_cur.Code() == 0 || IsLineEnd(m_cur.Code())) Fail(ParseError::kLiteralUnclosed);
            m_cur.Advance();
            // The quick skip has to stop at the quote and at line ends, because the loop tests for
            // them only where the skip stops.
            m_cur.SkipAsciiWhile([quote](unsigned char c) { return c != quote && c != '\n' && c != '\r'; });
        }
        if (m_store) value.append(piece, m_cur.Position());
        m_cur.Advance();
        if (m_cur.Code() == quote) {  // doubled quote stands for one
            if (m_store) value.push_back(static_cast<char>(quote));
            m_cur.Advance();
            piece = m_cur.Position();
            continue;
        }
        // Tabs are white space here as everywhere: files indent continued titles with them.
        m_cur.SkipWhitespace();
        if (m_cur.Code() != '+') break;
        // A '+' joins the next literal; one not followed by a quote is left as an operator.
        const LexCursor beforePlus = m_cur;
        m_cur.Advance();
        m_cur.SkipWhitespace();
        if (m_cur.Code() != '"' && m_cur.Code() != '\'') {
            // The saved cursor holds the line number too, so line ends skipped after the '+' are
            // uncounted again.
            m_cur = beforePlus;
            break;
        }
        // The next literal may use the other quote character, so the closing quote to look for
        // changes with it.
        quote = m_cur.Code();
        m_cur.Advance();
        piece = m_cur.Position();
    }
    if (m_store)
        m_tokens.AddToken(std::make_unique<KOVALiteralToken>(start.Position(), m_cur.Position(), start.line,
                                                             start.Column(), std::move(value)));
    return true;
}

// Takes "!*", "!" with digits, or "!" with word characters; a lone "!" is a token as well. Digits
// end the first kind of name at once: "!1abc" gives "!1" and then the word ABC.
bool Scanner::ScanBangWord() {
    if (m_cur.Code() != '!') return false;
    const LexCursor start = m_cur;
    m_cur.Advance();
    if (m_cur.Code() == '*') {
        m_cur.Advance();
    } else if (IsDigitCode(m_cur.Code())) {
        while (IsDigitCode(m_cur.Code())) m_cur.Advance();
    } else {
        while (IsWordContinuation(m_cur.Code())) m_cur.Advance();
    }
    if (!m_store) return true;
    const char* begin = start.Position();
    const char* end = m_cur.Position();
    m_tokens.AddToken(std::make_unique<KOVAStringToken>(
        begin, end, start.line, start.Column(),
        UpperCaseBytes(begin, static_cast<std::size_t>(end - begin)), kNotOperator));
    return true;
}

// Reads an unsigned number; a sign in front is an operator token of its own. The count covers
// digits and the period, so ".5" counts 2 and is a number, while "." counts 1 and is given back. A
// period right after digits belongs to the number: "5." is one token.
bool Scanner::ScanNumber() {
    const LexCursor start = m_cur;
    int count = 0;
    bool sawPoint = false;
    while (IsDigitCode(m_cur.Code())) {
        m_cur.Advance();
        ++count;
    }
    if (m_cur.Code() == '.') {
        sawPoint = true;
        ++count;
        m_cur.Advance();
        while (IsDigitCode(m_cur.Code())) {
            m_cur.Advance();
            ++count;
        }
    }
    if (count == 0 || (count == 1 && sawPoint)) {
        m_cur = start;  // a lone period is an operator
        return false;
    }
    if (m_cur.Code() == 'E' || m_cur.Code() == 'e') {
        m_cur.Advance();
        if (m_cur.Code() == '+' || m_cur.Code() == '-') m_cur.Advance();
        // An E directly after the digits always starts an exponent, so "5EVEN" is an error and not
        // a number followed by a word.
        if (!IsDigitCode(m_cur.Code())) Fail(ParseError::kExponentWithoutDigits);
        while (IsDigitCode(m_cur.Code())) m_cur.Advance();
    }
    const char* begin = start.Position();
    const char* end = m_cur.Position();
    // from_chars never consults the process locale, so "1.5" always means one and a half.
    double value = 0.0;
    std::from_chars_result r = std::from_chars(begin, end, value, std::chars_format::general);
    // A value too large for a double, such as 1e999, ends here. The test comes before the m_store
    // test, so numbers that are not stored are checked too.
    if (r.ec != std::errc() || r.ptr != end) throw ParseError{start.line, start.Column(), ParseError::kBadNumber};
    if (m_store) m_tokens.AddToken(std::make_unique<KOVANumberToken>(begin, end, start.line, start.Column(), value));
    return true;
}

// Operators are tried before words, so a character listed here never begins a word: "_a" gives an
// underscore and then the word A.
int SingleOperatorKind(int c) {
    switch (c) {
        case '<': return kLessThan;
        case '>': return kGreaterThan;
        case '=': return kEquals;
        case '~': return kNot;
        case '+': return kPlus;
        case '-': return kMinus;
        case '*': return kAsterisk;
        case '/': return kSlash;
        case '(': return kLeftParen;
        case ')': return kRightParen;
        case ',': return kComma;
        case ':': return kColon;
        case ';': return kSemicolon;
        case '.': return kPeriod;
        case '_': return kUnderscore;
        case '?': return kQuestionMark;
        case '%': return kPercent;
        case '|': return kVerticalBar;
        case '&': return kAmpersand;
        case '{': return kLeftBrace;
        case '}': return kRightBrace;
        case '[': return kLeftSqBracket;
        case ']': return kRightSqBracket;
        default: return kNotOperator;
    }
}

// The two characters must touch: "<=" is one operator, "< =" is two. Both "~=" and "<>" give
// kNotEquals.
int PairOperatorKind(int a, int b) {
    static const struct { char a, b; int kind; } pairs[] = {
        {'<', '=', kLtOrEq},   {'>', '=', kGtOrEq},   {'~', '=', kNotEquals}, {'<', '>', kNotEquals},
        {'*', '*', kPower},    {'&', '*', kElemMult}, {'&', '/', kElemDiv},   {'*', '>', kXtabNest},
    };
    for (const auto& p : pairs)
        if (p.a == a && p.b == b) return p.kind;
    return kNotOperator;
}

bool Scanner::ScanOperator() {
    int c = m_cur.Code();
    if (c <= 0 || c > 127) return false;
    int kind = SingleOperatorKind(c);
    if (kind == kNotOperator) return false;
    const LexCursor start = m_cur;
    m_cur.Advance();
    int pair = PairOperatorKind(c, m_cur.Code());
    if (pair != kNotOperator) {
        kind = pair;
        m_cur.Advance();
        // The only operator of three characters: "&**" first matches the pair "&*", then takes the
        // second asterisk.
        if (kind == kElemMult && m_cur.Code() == '*') {
            kind = kElemPower;
            m_cur.Advance();
        }
    }
    // Returning true without adding a token tells the loop that the text was consumed, though
    // Count() has not changed.
    if (kind == kComma || !m_store) return true;  // commas only separate
    m_tokens.AddToken(std::make_unique<KOVAOperatorToken>(start.Position(), m_cur.Position(), start.line,
                                                          start.Column(), kind));
    return true;
}

bool Scanner::ScanWord() {
    if (!IsWordStart(m_cur.Code())) return false;
    const LexCursor start = m_cur;
    while (IsWordContinuation(m_cur.Code())) {
        // Advance() takes one whole character, whatever its byte length; the quick skip then
        // covers the run of ASCII word characters after it.
        m_cur.Advance();
        m_cur.SkipAsciiWhile([](unsigned char c) { return (charclass::kTable.bits[c] & charclass::kWordCont) != 0; });
    }
    if (!m_store) return true;
    const char* begin = start.Position();
    const char* end = m_cur.Position();
    std::string value = UpperCaseBytes(begin, static_cast<std::size_t>(end - begin));
    int kind = ReservedWordKind(value);
    m_tokens.AddToken(std::make_unique<KOVAStringToken>(begin, end, start.line, start.Column(),
                                                        std::move(value), kind));
    return true;
}

// Kind of a command from its first token; none when the second token decides (BEGIN).
std::optional<CommandKind> SpecialCommandKind(const KOVAToken& first) {
    // A new keyword that begins with a character outside "*CDB" must also be added to the test
    // below, or its row is never reached.
    static const struct { const char* keyword; int length; CommandKind kind; } table[] = {
        {"*", 3, CommandKind::kComment},   {"**", 3, CommandKind::kComment},
        {"*>", 3, CommandKind::kComment},  {"DOCUMENT", 3, CommandKind::kDocument},
    };
    const std::string& value = first.GetString(false);
    // Every keyword begins with one of these; most commands are rejected here at once.
    if (value.empty() || std::strchr("*CDB", value[0]) == nullptr) return CommandKind::kOrdinary;
    if (commandwords::IsCommentWord(value.data(), value.size(), value.size()))
        return CommandKind::kComment;
    for (const auto& row : table)
        if (first.Compare(row.keyword, row.length, false) == 0) return row.kind;
    // No value differs from kOrdinary: it makes the constructor look at the second token before it
    // settles the kind.
    if (first.Compare("BEGIN", 0, false) == 0) return std::nullopt;
    return CommandKind::kOrdinary;
}

// The kind BEGIN followed by this token opens; kOrdinary for none.
CommandKind BlockKind(const KOVAToken& second) {
    const std::string& s = second.GetString(false);
    return commandwords::KindOfBlock(commandwords::BlockOf(s.data(), s.size()));
}

}  // namespace

// The limit ends the scan, while keep only ends the storing and lets the check run on. Since
// Count() never passes a keep of 0 or more, a limit above keep is never reached. Kinds are found
// from stored tokens: with keep at 1, BEGIN DATA stays kOrdinary and its body is scanned as
// syntax.
KOVATokenVector::KOVATokenVector(const char* text, bool batch, int limit, int keep) {
    if (text == nullptr) return;
    m_TokVec.reserve(keep > 0 ? static_cast<std::size_t>(keep) : 16);
    Scanner scanner(text, *this);
    LexCursor& cur = scanner.Cursor();
    // In batch syntax a sign in the first column only marks a new command.
    if (batch && (cur.Code() == '+' || cur.Code() == '-')) cur.Advance();
    bool awaitingData = false;
    for (;;) {
        while (cur.SkipWhitespace() || cur.SkipBlockComment()) {
        }
        if (cur.Code() == 0) break;
        int before = Count();
        scanner.SetStore(keep < 0 || before < keep);
        // Numbers must come before operators, or the period of ".5" would be taken as an operator.
        if (!scanner.ScanLiteral() && !scanner.ScanBangWord() && !scanner.ScanNumber() &&
            !scanner.ScanOperator() && !scanner.ScanWord())
            throw ParseError{cur.line, cur.Column(), ParseError::kInvalidCharacter};
        // Commas and unstored tokens leave the count alone, so each kind test below runs once,
        // just after its token was added.
        if (Count() != before) {
            if (Count() == 1) {
                // The kind must be settled before scanning goes on: in "* don't stop" the
                // apostrophe would otherwise raise an unclosed literal error.
                const std::optional<CommandKind> kind = SpecialCommandKind(*m_TokVec[0]);
                if (kind && *kind != CommandKind::kOrdinary) {
                    m_kind = *kind;
                    break;
                }
                awaitingData = !kind;
            } else if (Count() == 2 && awaitingData) {
                // When the second word opens no block, the command stays ordinary and the scan
                // continues.
                const CommandKind kind = BlockKind(*m_TokVec[1]);
                if (kind != CommandKind::kOrdinary) {
                    m_kind = kind;
                    break;
                }
            }
        }
        // The limit counts stored tokens: with a limit of 2, "A, B C" stops after B, and errors
        // beyond that point go unreported.
        if (cur.Code() == 0 || (limit > 0 && Count() >= limit)) break;
    }
}
