// The one table of the GPL statements and functions the writer may emit, and a checker
// that holds a GPL program to it: names, where each stands, how many arguments it takes.
#include "gplcheck.h"

#include <cstring>
#include <set>
#include <sstream>

#include "messages.h"

namespace {

// The kind is part of the lookup key. A statement name is looked for before the colon, a function
// name where "(" follows, and a constant where a bare word stands, so ELEMENT(x) inside a
// statement is reported as an unknown function although ELEMENT has a row.
enum class Kind { Statement, Function, Constant };

// One row gives a name, its kind and the places it may stand. A new form in the writer's output
// needs its row here, and its name must also be added to the parents of whatever functions go
// inside it; otherwise those are reported as misplaced although both names are known.
struct GplEntry {
    const char* name;
    Kind kind;
    const char* parents;  // where it may stand: statements or functions, blank-separated
    // Both bounds are inclusive and count the comma-separated arguments of a function. Terms
    // joined by operators are one argument: position(x*y) has one, while col(source(s), name("x"))
    // has two and may take unit.category() as its third.
    int minArgs;
    int maxArgs;
};

// These are macros because adjacent string literals join at compile time. A row can write
// GPL_ELEMENTS " form.line" to add one more parent; the leading blank is needed, or the last two
// words would run together as "schemaform.line".
#define GPL_ELEMENTS \
    "interval interval.dodge interval.stack line point point.jitter area area.stack schema"
// The blank that ends the first piece separates the second name from the third once the literals
// are joined. These are the statistics that may count bins, as in summary.count(bin.rect(x)).
#define GPL_COUNTS                                                  \
    "summary.count summary.percent.count summary.count.cumulative " \
    "summary.percent.count.cumulative"

// Parents are matched by name alone, one level up. That is why alpha, which belongs to
// region.confi.mean, is refused directly inside position, and why a function allowed in two places
// lists both, as aesthetic does with legend and cat.
const GplEntry kGpl[] = {
    {"SOURCE", Kind::Statement, "", 1, 1},
    {"DATA", Kind::Statement, "", 1, 1},
    {"GUIDE", Kind::Statement, "", 1, 1},
    {"SCALE", Kind::Statement, "", 1, 1},
    {"COORD", Kind::Statement, "", 1, 1},
    {"ELEMENT", Kind::Statement, "", 1, 1},
    // Data.
    {"userSource", Kind::Function, "SOURCE", 1, 1},
    {"id", Kind::Function, "userSource", 1, 1},
    {"col", Kind::Function, "DATA", 2, 3},
    {"source", Kind::Function, "col", 1, 1},
    {"name", Kind::Function, "col", 1, 1},
    {"unit.category", Kind::Function, "col", 0, 0},
    // Guides.
    {"axis", Kind::Function, "GUIDE", 2, 2},
    {"legend", Kind::Function, "GUIDE", 2, 2},
    {"text.title", Kind::Function, "GUIDE", 1, 1},
    {"text.subtitle", Kind::Function, "GUIDE", 1, 1},
    {"text.footnote", Kind::Function, "GUIDE", 1, 1},
    // A reference line: position(value, *) or position(*, value), checked apart.
    {"form.line", Kind::Function, "GUIDE", 1, 2},
    {"dim", Kind::Function, "axis linear cat rect", 1, 2},
    {"label", Kind::Function, "axis legend text.title text.subtitle text.footnote form.line", 1, 1},
    {"null", Kind::Function, "legend", 0, 0},
    {"aesthetic", Kind::Function, "legend cat", 1, 1},
    {"aesthetic.color", Kind::Constant, "aesthetic", 0, 0},
    {"aesthetic.shape", Kind::Constant, "aesthetic", 0, 0},
    {"aesthetic.shape.interior", Kind::Constant, "aesthetic", 0, 0},
    {"aesthetic.texture.pattern", Kind::Constant, "aesthetic", 0, 0},
    // Scales.
    {"linear", Kind::Function, "SCALE", 2, 3},
    {"min", Kind::Function, "linear", 1, 1},
    {"max", Kind::Function, "linear", 1, 1},
    {"cat", Kind::Function, "SCALE", 2, 3},
    {"sort.natural", Kind::Function, "cat", 0, 0},
    {"sort.data", Kind::Function, "cat", 0, 0},
    {"sort.statistic", Kind::Function, "cat", 1, 1},
    {"reverse", Kind::Function, "cat", 0, 0},
    // Coordinates.
    {"transpose", Kind::Function, "COORD", 0, 1},
    {"rect", Kind::Function, "COORD transpose", 2, 2},
    {"cluster", Kind::Function, "rect", 1, 1},
    {"polar.theta", Kind::Function, "COORD", 1, 1},
    {"startAngle", Kind::Function, "polar.theta", 1, 1},
    // Elements and their aesthetics.
    {"interval", Kind::Function, "ELEMENT", 1, 4},
    {"interval.dodge", Kind::Function, "ELEMENT", 2, 2},
    {"interval.stack", Kind::Function, "ELEMENT", 1, 3},
    {"line", Kind::Function, "ELEMENT", 1, 3},
    {"point", Kind::Function, "ELEMENT", 1, 3},
    {"point.jitter", Kind::Function, "ELEMENT", 1, 3},
    {"area", Kind::Function, "ELEMENT", 1, 3},
    {"area.stack", Kind::Function, "ELEMENT", 1, 3},
    {"schema", Kind::Function, "ELEMENT", 1, 3},
    {"position", Kind::Function, GPL_ELEMENTS " form.line", 1, 1},
    {"color.interior", Kind::Function, GPL_ELEMENTS, 1, 1},
    {"color.exterior", Kind::Function, "point point.jitter", 1, 1},
    {"shape", Kind::Function, "interval point point.jitter", 1, 1},
    {"shape.ibeam", Kind::Constant, "shape", 0, 0},
    {"shape.interior", Kind::Function, "line point", 1, 1},
    {"texture.pattern", Kind::Function,
     "interval interval.dodge interval.stack area area.stack schema", 1, 1},
    // Statistics.
    {"summary.mean", Kind::Function, "position", 1, 1},
    {"summary.median", Kind::Function, "position", 1, 1},
    {"summary.mode", Kind::Function, "position", 1, 1},
    {"summary.min", Kind::Function, "position", 1, 1},
    {"summary.max", Kind::Function, "position", 1, 1},
    {"summary.sum", Kind::Function, "position", 1, 1},
    {"summary.count", Kind::Function, "position sort.statistic", 0, 1},
    {"summary.percent.count", Kind::Function, "position", 0, 1},
    {"summary.count.cumulative", Kind::Function, "position", 1, 1},
    {"summary.percent.count.cumulative", Kind::Function, "position", 1, 1},
    {"bin.rect", Kind::Function, GPL_COUNTS, 1, 3},
    {"binCount", Kind::Function, "bin.rect", 1, 1},
    {"binWidth", Kind::Function, "bin.rect", 1, 1},
    {"binStart", Kind::Function, "bin.rect", 1, 1},
    {"density.normal", Kind::Function, "position", 1, 1},
    {"bin.quantile.letter", Kind::Function, "position", 1, 1},
    {"region.confi.mean", Kind::Function, "position", 1, 2},
    {"alpha", Kind::Function, "region.confi.mean", 1, 1},
    {"region.spread.sd", Kind::Function, "position", 2, 2},
    {"region.spread.se", Kind::Function, "position", 2, 2},
    {"multiple", Kind::Function, "region.spread.sd region.spread.se", 1, 1},
    {"smooth.linear", Kind::Function, "position", 1, 2},
    {"noConstant", Kind::Function, "smooth.linear", 0, 0},
    {"smooth.mean.uniform", Kind::Function, "position", 2, 2},
    {"proportion", Kind::Function, "smooth.mean.uniform", 1, 1},
    {"smooth.loess", Kind::Function, "position", 1, 1},
    {"smooth.loess.gaussian", Kind::Function, "position", 1, 1},
    {"smooth.loess.epanechnikov", Kind::Function, "position", 1, 1},
    {"smooth.loess.uniform", Kind::Function, "position", 1, 1},
};

// Gives the row with this name and this kind, or null when there is none; the callers turn null
// into a fault or try another meaning of the word. The pointer goes into the constant table, so it
// stays valid.
const GplEntry* Find(const std::string& name, Kind kind) {
    for (const GplEntry& entry : kGpl)
        if (entry.kind == kind && name == entry.name) return &entry;
    return nullptr;
}

// Compares whole blank-separated words. A substring search would be wrong here: "point" would be
// found in a list that holds just "point.jitter".
bool StandsIn(const GplEntry& entry, const std::string& parent) {
    std::istringstream parents(entry.parents);
    std::string word;
    while (parents >> word)
        if (word == parent) return true;
    return false;
}

// Bytes above 127 count as letters, so the multi-byte characters of UTF-8 pass through names
// unbroken. The cast matters where char is signed, since such bytes are negative there.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) > 127;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A GPL name: a letter first, then letters, digits and underscores.
bool IsGplName(const std::string& name) {
    // The empty test must come first, because name[0] is read right after it.
    if (name.empty() || !IsLetter(name[0])) return false;
    for (char c : name)
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    return true;
}

// Folds a to z and leaves other bytes alone, so two names that differ just in the case of an
// accented letter count as different.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A String token keeps its quotes, so its text can never equal "(" or another mark. End closes the
// list and has no text.
struct Token {
    enum Type { Name, Number, String, Punct, End } type;
    std::string text;
};

// Names are read generously (with "_", "@", "$", "#" anywhere) so that a bad one is
// reported as a bad name rather than as a stray character.
std::vector<Token> Tokenize(const std::string& text, std::vector<std::string>& faults) {
    // Blanks separate tokens and are dropped; a tab is reported as a stray character. Faults go to
    // the caller's list and reading goes on, so one line can show several of them.
    std::vector<Token> tokens;
    std::size_t i = 0;
    // A dot may stand inside a name but not begin one, which makes summary.mean a single token
    // while .25 is read as a number.
    auto nameChar = [](char c) { return IsLetter(c) || IsDigit(c) || std::strchr("_.@$#", c); };
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (IsLetter(c) || std::strchr("_@$#", c)) {
            std::size_t start = i;
            while (i < text.size() && nameChar(text[i])) ++i;
            tokens.push_back({Token::Name, text.substr(start, i - start)});
        } else if (IsDigit(c) || (c == '.' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
            std::size_t start = i;
            // A sign belongs to the number just after an exponent letter: 1e-5 is one token, but
            // -2.5 is the mark "-" and then 2.5. Looking at i - 1 is in range, because the first
            // character of a number is a digit or a dot and never reaches that test.
            auto exponent = [&text](std::size_t at) { return text[at] == 'e' || text[at] == 'E'; };
            while (i < text.size() && (IsDigit(text[i]) || text[i] == '.' || exponent(i) ||
                                       ((text[i] == '-' || text[i] == '+') && exponent(i - 1))))
                ++i;
            tokens.push_back({Token::Number, text.substr(start, i - start)});
        } else if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. The step of two can go one past the end of the text, hence the test with >=
            // below.
            std::size_t start = i++;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            if (i >= text.size()) {
                faults.push_back("unclosed string");
                // The rest of the line belongs to the unclosed string, so reading stops here. The
                // End token is still added after the loop.
                break;
            }
            ++i;
            tokens.push_back({Token::String, text.substr(start, i - start)});
        } else if (std::strchr("(),*+/=:-", c)) {
            tokens.push_back({Token::Punct, std::string(1, c)});
            ++i;
        } else {
            faults.push_back(std::string("stray character '") + c + "'");
            ++i;
        }
    }
    // The parser relies on this last token: Peek always finds something, and after any token but
    // End there is a next one to look at.
    tokens.push_back({Token::End, ""});
    return tokens;
}

// A recursive descent parser that checks while it reads and builds no tree. Statement splits a
// line into tokens and hands its call to Call; Call, Expression and Term go down through the
// arguments, passing along the name of the enclosing function as the parent. One object serves one
// program, as the names defined and the statistics seen add up from line to line.
class Checker {
public:
    std::vector<std::string> Check(const std::string& program) {
        std::istringstream lines(program);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty()) continue;
            // Fault quotes this line, so it must be set before Statement runs.
            m_line = line;
            Statement(line);
        }
        bool cumulative = false, other = false;
        // This can be judged only after the last line, since the statistics may stand in different
        // ELEMENT statements. summary.count.cumulative beside density.normal is a fault; two
        // cumulative ones together are not. The message names no line because the whole graph is
        // meant.
        for (const std::string& statistic : m_statistics) {
            const std::string suffix = ".cumulative";
            bool isCumulative =
                statistic.size() > suffix.size() &&
                statistic.compare(statistic.size() - suffix.size(), suffix.size(), suffix) == 0;
            (isCumulative ? cumulative : other) = true;
        }
        if (cumulative && other)
            m_faults.push_back("cumulative statistics mixed with others in one graph");
        return m_faults;
    }

private:
    void Fault(const std::string& text) { m_faults.push_back(text + " in: " + m_line); }

    const Token& Peek() const { return m_tokens[m_pos]; }
    // Consumes the mark when it is next and otherwise leaves the position alone, so callers can
    // try one mark after another in a condition. The type is tested first because End has no
    // text[0].
    bool TakePunct(char c) {
        if (Peek().type != Token::Punct || Peek().text[0] != c) return false;
        ++m_pos;
        return true;
    }

    void Statement(const std::string& line) {
        std::size_t indent = line.find_first_not_of(' ');
        std::size_t colon = line.find(": ");
        // Statements are indented by exactly two blanks and have a blank after the colon, as in "
        // GUIDE: axis(dim(1), label("x"))".
        if (indent != 2 || colon == std::string::npos) return Fault("not a statement");
        std::string kind = line.substr(indent, colon - indent);
        if (!Find(kind, Kind::Statement)) return Fault("unknown statement " + kind);
        std::vector<std::string> faults;
        m_tokens = Tokenize(line.substr(colon + 2), faults);
        for (const std::string& fault : faults) Fault(fault);
        m_pos = 0;
        // SOURCE and DATA define a name before their call: "DATA: x=col(source(s), name("x"))".
        // The name is recorded even when it is a bad one, so its later uses are not reported as
        // unknown too. Uses are checked line by line, so a definition must come before them.
        if (kind == "SOURCE" || kind == "DATA") {
            if (Peek().type != Token::Name) return Fault("no name defined");
            std::string name = m_tokens[m_pos++].text;
            if (!IsGplName(name)) Fault("name " + name + " is no GPL name");
            // Sources and variables share this set, so a variable S after a source s is reported
            // as defined twice.
            if (!m_defined.insert(Upper(name)).second) Fault("name " + name + " defined twice");
            (kind == "SOURCE" ? m_sources : m_variables).insert(name);
            if (!TakePunct('=')) return Fault("no '=' after " + name);
        }
        // Looking one token ahead is in range: the current one is a Name, so at least End follows.
        if (Peek().type != Token::Name || m_tokens[m_pos + 1].text != "(")
            return Fault("no function call");
        std::string name = m_tokens[m_pos++].text;
        Call(name, kind);
        // One call makes up the statement; a second one after it is reported here.
        if (Peek().type != Token::End) Fault("text after the statement");
    }

    // name(args): the name is known, may stand in its parent and takes that many arguments.
    void Call(const std::string& name, const std::string& parent) {
        if (!TakePunct('(')) return Fault("no '(' after " + name);
        // Recorded before the name is looked up. Nested functions are left out:
        // position(summary.count(bin.rect(x))) adds summary.count alone.
        if (parent == "position") m_statistics.push_back(name);
        // A form line's position is a point on one axis: a value there, "*" on the other.
        const bool formPosition = name == "position" && parent == "form.line";
        int count = 0;
        int wildcards = 0;
        // An immediate ")" means no arguments, as in summary.percent.count(), and count stays 0.
        if (!TakePunct(')')) {
            do {
                if (formPosition && TakeWildcard()) ++wildcards;
                else Expression(name);
                ++count;
            } while (TakePunct(','));
            if (!TakePunct(')')) return Fault("no ')' closing " + name);
        }
        // The lookup waits until the arguments are read. Faults inside an unknown function are
        // thus still found, and its arguments are not left over as text after the statement.
        const GplEntry* entry = Find(name, Kind::Function);
        if (!entry) return Fault("unknown function " + name);
        if (!StandsIn(*entry, parent)) Fault(name + " may not stand in " + parent);
        if (formPosition) {
            if (count != 2 || wildcards != 1)
                Fault("position in form.line takes a value and one *, not " + std::to_string(count) +
                      " arguments with " + std::to_string(wildcards) + " *");
            // The table allows position one argument, which fits the elements but not form.line,
            // so the general count below must be skipped.
            return;
        }
        if (count < entry->minArgs || count > entry->maxArgs)
            Fault(name + " takes " + std::to_string(entry->minArgs) + " to " +
                  std::to_string(entry->maxArgs) + " arguments, not " + std::to_string(count));
    }

    // "*" alone as an argument.
    bool TakeWildcard() {
        if (Peek().type != Token::Punct || Peek().text != "*") return false;
        // The star must be followed by "," or ")" to count as an argument by itself. In any other
        // place it is left for Expression, which treats it as an operator or reports it.
        const Token& next = m_tokens[m_pos + 1];
        if (next.type != Token::Punct || (next.text != "," && next.text != ")")) return false;
        ++m_pos;
        return true;
    }

    // Terms joined by the algebra's operators.
    void Expression(const std::string& parent) {
        // The operators are taken from left to right without precedence, since only the terms are
        // checked and no value is computed. There is no subtraction: x-2 leaves the "-" unread,
        // and the caller misses its ")".
        Term(parent);
        while (TakePunct('*') || TakePunct('+') || TakePunct('/')) Term(parent);
    }

    void Term(const std::string& parent) {
        // Parentheses that only group keep the parent, so a function in (x+y)*z is judged by the
        // function around the whole expression.
        if (TakePunct('(')) {
            Expression(parent);
            if (!TakePunct(')')) Fault("no ')' in " + parent);
            return;
        }
        // One sign may stand before a number, as in position(*, -2.5); before a name it is a
        // fault.
        if ((TakePunct('-') || TakePunct('+')) && Peek().type != Token::Number)
            return Fault("a sign before no number in " + parent);
        const Token token = Peek();
        // End is not stepped over, which keeps the position inside the token list.
        if (token.type == Token::End) return Fault("an argument missing in " + parent);
        ++m_pos;
        if (token.type == Token::Number || token.type == Token::String) return;
        if (token.type != Token::Name) return Fault("unexpected '" + token.text + "' in " + parent);
        // The token after a name decides: "(" makes it a call, anything else a bare name.
        if (Peek().text == "(") return Call(token.text, parent);
        BareName(token.text, parent);
    }

    // A constant where it may stand, a data source in source(), or a variable of the program.
    void BareName(const std::string& name, const std::string& parent) {
        // Constants are tried first, so a variable spelled like one would be taken for the
        // constant. Variables are matched exactly, case included, although two definitions may not
        // differ in case alone.
        const GplEntry* constant = Find(name, Kind::Constant);
        if (constant) {
            if (!StandsIn(*constant, parent)) Fault(name + " may not stand in " + parent);
            return;
        }
        if (parent == "source") {
            if (!m_sources.count(name)) Fault("no data source " + name);
            return;
        }
        if (!m_variables.count(name)) Fault("unknown name " + name + " in " + parent);
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    std::string m_line;
    std::set<std::string> m_defined;  // upper-cased: GPL names must differ in more than case
    std::set<std::string> m_sources;
    std::set<std::string> m_variables;
    std::vector<std::string> m_statistics;  // the functions right inside position()
    std::vector<std::string> m_faults;
};

}  // namespace

// Each call has a new Checker, so no names or faults carry over from an earlier program.
std::vector<std::string> CheckGpl(const std::string& program) { return Checker().Check(program); }

std::vector<std::string> GplPrograms(const std::string& syntax) {
    std::vector<std::string> programs;
    std::istringstream lines(syntax);
    std::string line;
    bool inside = false;
    bool generated = false;  // inside the frame of a GGRAPH command the converter wrote
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CRLF line end in place, and the comparisons
        // below need the line exactly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == msg::kBeginGgraph || line == msg::kEndGgraph) {
            generated = line == msg::kBeginGgraph;
        } else if (!generated) {
            // a GPL block of the input is copied through as its author wrote it
        } else if (line == "BEGIN GPL") {
            inside = true;
            // An empty program is added at once, so a block without lines still counts, and back()
            // below has something to append to.
            programs.emplace_back();
        } else if (line == "END GPL.") {
            inside = false;
        } else if (inside) {
            programs.back() += line + "\n";
        }
    }
    return programs;
}
