// Tokens of the command language: words, numbers, literals and operators, each with
// its text as written, its position and its value. Holders keep their own Clone().
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "kovatokentypes.h"

// Represents one piece of a command as an immutable object that owns its text. The base class
// keeps what tokens have in common, the written text and its position, and answers questions about
// values with neutral defaults. A derived class overrides just the answers that apply to it, so a
// reader can ask a token for its number or operator without casting. Objects are filled in by
// their constructors and have no setters.
class KOVAToken {
public:
    // The range is half open and end must not lie before begin, since the difference becomes an
    // unsigned size. The bytes are copied, so a token may outlive the command text.
    KOVAToken(const char* begin, const char* end, int line, int column)
        : m_text(begin, static_cast<std::size_t>(end - begin)), m_line(line), m_column(column) {}
    KOVAToken(const KOVAToken&) = default;
    // Deleting assignment here also removes it from the derived classes, so a token cannot be
    // overwritten through a base reference with one of another type.
    KOVAToken& operator=(const KOVAToken&) = delete;
    virtual ~KOVAToken() = default;

    virtual int GetType() const = 0;
    virtual std::unique_ptr<KOVAToken> Clone() const = 0;
    virtual void Print(std::ostream& out, int indent) const = 0;
    // The text as written, or (words and literals) the value when asWritten is false.
    virtual const std::string& GetString(bool asWritten) const { (void)asWritten; return m_text; }
    // A token without a number answers 0.0, just as the number 0 does; check GetType() to tell
    // them apart.
    virtual double GetNumber() const { return 0.0; }
    // Number and literal tokens keep this default, so a quoted "+" is not taken for an operator.
    virtual int GetOperatorKind() const { return kNotOperator; }
    void GetLocation(int& line, int& column) const { line = m_line; column = m_column; }
    int GetLine() const { return m_line; }
    int GetColumn() const { return m_column; }
    // Three-way comparison with keyword; a length above 0 compares only that many leading bytes.
    int Compare(const char* keyword, int length, bool asWritten) const;

protected:
    void PrintHead(std::ostream& out, int indent) const;

private:
    std::string m_text;
    int m_line;
    int m_column;
};

class KOVANumberToken : public KOVAToken {
public:
    KOVANumberToken(const char* begin, const char* end, int line, int column, double value)
        : KOVAToken(begin, end, line, column), m_value(value) {}
    int GetType() const override { return kNumber; }
    std::unique_ptr<KOVAToken> Clone() const override;
    void Print(std::ostream& out, int indent) const override;
    double GetNumber() const override { return m_value; }

private:
    double m_value;
};

class KOVAStringToken : public KOVAToken {
public:
    KOVAStringToken(const char* begin, const char* end, int line, int column, std::string value,
                    int operatorKind)
        : KOVAToken(begin, end, line, column), m_value(std::move(value)), m_operatorKind(operatorKind) {}
    int GetType() const override { return kString; }
    std::unique_ptr<KOVAToken> Clone() const override;
    void Print(std::ostream& out, int indent) const override;
    const std::string& GetString(bool asWritten) const override {
        // The qualified call reaches the base version directly; an unqualified one would dispatch
        // back here and recurse without end. The returned reference lives as long as the token.
        return asWritten ? KOVAToken::GetString(true) : m_value;
    }
    // A reserved word can carry an operator kind while GetType() still says kString, so testing
    // the type alone misses such operators.
    int GetOperatorKind() const override { return m_operatorKind; }

private:
    std::string m_value;  // upper-cased
    int m_operatorKind;
};

class KOVAOperatorToken : public KOVAToken {
public:
    KOVAOperatorToken(const char* begin, const char* end, int line, int column, int kind)
        : KOVAToken(begin, end, line, column), m_kind(kind) {}
    int GetType() const override { return kOperator; }
    std::unique_ptr<KOVAToken> Clone() const override;
    void Print(std::ostream& out, int indent) const override;
    int GetOperatorKind() const override { return m_kind; }

private:
    int m_kind;
};

class KOVALiteralToken : public KOVAToken {
public:
    KOVALiteralToken(const char* begin, const char* end, int line, int column, std::string value)
        : KOVAToken(begin, end, line, column), m_value(std::move(value)) {}
    int GetType() const override { return kLiteral; }
    std::unique_ptr<KOVAToken> Clone() const override;
    void Print(std::ostream& out, int indent) const override;
    const std::string& GetString(bool asWritten) const override {
        return asWritten ? KOVAToken::GetString(true) : m_value;
    }

private:
    std::string m_value;  // quotes removed, doubled quotes single, pieces joined
};

// Printable names for tracing; unknown values print as "kNotOperator".
const char* TokenTypeName(int type);
const char* OperatorKindName(int kind);
