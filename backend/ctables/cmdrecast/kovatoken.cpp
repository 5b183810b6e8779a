// Token comparison, copying and tracing output.
#include "kovatoken.h"

#include <algorithm>
#include <cstring>

// Gives the token classes their shared behaviour: comparison with a keyword, copying through a
// base pointer, and a trace line for debugging. Comparison reads the text through the virtual
// GetString, so the same code tests a word's upper-cased value or its written form. A trace line
// starts with a common head and ends with what the concrete class adds. The two name functions at
// the end turn type and operator numbers into text for that trace.
int KOVAToken::Compare(const char* keyword, int length, bool asWritten) const {
    const std::string& s = GetString(asWritten);
    std::size_t keywordLength = std::strlen(keyword);
    if (length <= 0) return s.compare(keyword);
    std::size_t n = static_cast<std::size_t>(length);
    // Both sides are cut to length bytes, or less when shorter. With keyword "DOCUMENT" and length
    // 3, "DOCUM" matches, while "DO" does not, because "DO" is compared with "DOC".
    return s.compare(0, std::min(n, s.size()), keyword, std::min(n, keywordLength));
}

void KOVAToken::PrintHead(std::ostream& out, int indent) const {
    // An indent outside 0 to 20 writes no tabs at all; it is not clamped.
    if (indent >= 0 && indent <= 20) out << std::string(static_cast<std::size_t>(indent), '\t');
    out << TokenTypeName(GetType()) << '\t' << m_line << ':' << m_column << ' ' << m_text;
}

std::unique_ptr<KOVAToken> KOVANumberToken::Clone() const {
    // Copying the concrete type keeps the value and the virtual behaviour, which a copy of the
    // base class would lose.
    return std::make_unique<KOVANumberToken>(*this);
}
std::unique_ptr<KOVAToken> KOVAStringToken::Clone() const {
    return std::make_unique<KOVAStringToken>(*this);
}
std::unique_ptr<KOVAToken> KOVAOperatorToken::Clone() const {
    return std::make_unique<KOVAOperatorToken>(*this);
}
std::unique_ptr<KOVAToken> KOVALiteralToken::Clone() const {
    return std::make_unique<KOVALiteralToken>(*this);
}

void KOVANumberToken::Print(std::ostream& out, int indent) const {
    PrintHead(out, indent);
    out << " = " << m_value << '\n';
}
void KOVAStringToken::Print(std::ostream& out, int indent) const {
    PrintHead(out, indent);
    out << " = " << m_value << ' ' << OperatorKindName(m_operatorKind) << '\n';
}
void KOVAOperatorToken::Print(std::ostream& out, int indent) const {
    PrintHead(out, indent);
    out << ' ' << OperatorKindName(m_kind) << '\n';
}
void KOVALiteralToken::Print(std::ostream& out, int indent) const {
    PrintHead(out, indent);
    out << " = " << m_value << '\n';
}

const char* TokenTypeName(int type) {
    static const char* const names[] = {"kAtEnd", "kString", "kNumber", "kLiteral", "kOperator"};
    // Names are picked by distance from kAtEnd, so their order has to follow the numbers of the
    // token types.
    return type >= kAtEnd && type <= kOperator ? names[type - kAtEnd] : "kNotOperator";
}

const char* OperatorKindName(int kind) {
    static const char* const names[] = {
        "kNotOperator", "kLessThan",   "kGreaterThan", "kEquals",     "kLtOrEq",
        "kGtOrEq",      "kNotOperator", "kNot",        "kPlus",       "kMinus",
        "kAsterisk",    "kSlash",      "kPower",       "kLeftParen",  "kRightParen",
        "kComma",       "kColon",      "kSemicolon",   "kPeriod",     "kUnderscore",
        "kQuestionMark", "kPercent",   "kVerticalBar", "kAmpersand",  "kLeftBrace",
        "kRightBrace",  "kElemMult",   "kElemDiv",     "kElemPower",  "kXtabNest",
        "kTo",          "kWith",       "kAnd",         "kOr",         "kBy",
        "kAll",         "kLeftSqBracket", "kRightSqBracket"};
    return kind >= 0 && kind <= kRightSqBracket ? names[kind] : "kNotOperator";
}
