// Compact-form tree builder for generator tests.
#include "generator_treebuilder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

#include "kovatokensequence.h"
#include "parsetree.h"

namespace {

// Takes only the first token of the text. The sequence is local, so the caller gets a clone that
// it owns.
std::unique_ptr<KOVAToken> MakeToken(const std::string& text) {
    KOVATokenSequence sequence(text.c_str(), false, 0);
    if (!sequence.Next()) throw std::invalid_argument("no token in " + text);
    return sequence.CloneCurrent();
}

// Returns 0 for text that is no code name, which makes the caller read it as a literal, number or
// variable. Codes without a name yield null and must be skipped before the comparison.
int CodeOf(const std::string& name) {
    for (int code = SP_SLITERAL; code <= TBI_PTOTALVAR; ++code) {
        const char* known = NodeTypeName(code);
        if (known != nullptr && name == known) return code;
    }
    return 0;
}

// Recursive descent over the compact text. Each call of Node reads one node with its bracketed
// children and leaves m_at just behind it, where the caller expects a comma, a closing bracket or
// the end.
class Reader {
  public:
    explicit Reader(const std::string& text) : m_text(text) {}

    std::unique_ptr<TbTrParseNode> Node() {
        std::string head = Head();
        std::unique_ptr<TbTrParseNode> node;
        std::string::size_type colon = head.find(':');
        // Without a colon the whole head is looked up. A colon inside a quoted text does no harm,
        // because the part before it is no code name and the literal branch uses the full head.
        int code = CodeOf(head.substr(0, colon));
        if (code != 0) {
            node = std::make_unique<TbTrParseNode>(
                code, colon == std::string::npos ? nullptr : MakeToken(head.substr(colon + 1)));
        } else if (head[0] == '\'' || head[0] == '"') {
            node = std::make_unique<TbTrParseNode>(SP_SLITERAL, MakeToken(head));
        } else if (std::isdigit(static_cast<unsigned char>(head[0])) || head[0] == '-') {
            node = std::make_unique<TbTrParseNode>(SP_NUMBER, MakeToken(head));
        } else {
            node = std::make_unique<TbTrParseNode>(SP_VARNAME, MakeToken(head));
        }
        if (Peek() == '(') {
            ++m_at;
            for (;;) {
                // A minus is an empty slot only when a comma or closing bracket follows; in front
                // of a digit it starts a negative number.
                if (Peek() == '-' && (Peek(1) == ',' || Peek(1) == ')')) {
                    ++m_at;
                    node->AppendChild(nullptr);
                } else {
                    node->AppendChild(Node());
                }
                // Uses at() so that a bracket left open throws at the end of the text instead of
                // reading past it.
                char c = m_text.at(m_at++);
                if (c == ')') break;
                if (c != ',') throw std::invalid_argument("bad tree text: " + m_text);
            }
        } else if (node->GetNodeType() == SP_VARNAME) {
            node->InsertNullChildren(0, 2);
        }
        return node;
    }

    bool AtEnd() const { return m_at == m_text.size(); }

  private:
    // Gives a null character beyond the end, so callers can compare without checking bounds.
    char Peek(std::size_t ahead = 0) const {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }

    // A node's head: up to the next bracket or comma outside quotes.
    std::string Head() {
        std::string::size_type start = m_at;
        // Brackets and commas inside quotes belong to the head. A doubled quote closes and at once
        // reopens the text, so it is kept too.
        char quote = 0;
        while (m_at < m_text.size()) {
            char c = m_text[m_at];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '(' || c == ')' || c == ',') {
                break;
            }
            ++m_at;
        }
        // Also guarantees that Node may look at head[0].
        if (m_at == start) throw std::invalid_argument("empty node in " + m_text);
        return m_text.substr(start, m_at - start);
    }

    // A reference, so the text must outlive the reader.
    const std::string& m_text;
    std::size_t m_at = 0;
};

}  // namespace

std::unique_ptr<TbTrParseNode> BuildTree(const std::string& compact) {
    Reader reader(compact);
    std::unique_ptr<TbTrParseNode> root = reader.Node();
    if (!reader.AtEnd()) throw std::invalid_argument("trailing text in " + compact);
    return root;
}

std::unique_ptr<TbTrParseNode> BuildCommand(const std::string& globals,
                                            std::initializer_list<std::string> tableGroups) {
    std::string text = "TBI_GENERICLIST(";
    // Empty globals are written without brackets, because an empty pair would be an empty node and
    // throw. The list itself must stay, so that table groups always start at child 1.
    text += globals.empty() ? "TBI_GENERICLIST" : "TBI_GENERICLIST(" + globals + ")";
    for (const std::string& group : tableGroups) text += ",TBI_GENERICLIST(" + group + ")";
    return BuildTree(text + ")");
}
