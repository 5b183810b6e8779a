// Table expression normalisation: keyword removal, choice of the statistics dimension,
// expansion into a sum of nests, and the magnet variable of each term.
#include "tableexpression.h"

#include <algorithm>
#include <vector>

#include "generatorerror.h"
#include "generatorlookup.h"
#include "internalcheck.h"
#include "summarystatistics.h"

// Reshapes the dimension trees of a TABLES table into sums of flat nests.
// RemoveKeywordFromDimensions takes keywords out through RemoveNode, which keeps the tree free of
// operators with a single operand. ChooseStatisticsDimension picks the dimension that carries the
// statistics. ExpandDimension distributes nesting over stacking, and ExpandedNodeCount computes
// the size of that result without building it. FindMagnetVariable then picks a term's variable for
// the statistics; it insists on variable names, so keywords must be gone by then.
bool RemoveNode(TbTrParseNode* node) {
    TbTrParseNode* parent = node->GetParent();
    if (parent == nullptr) return false;
    int index = parent->FindChild(node);
    TBTR_CHECK(index >= 0);
    // A whole dimension is emptied, not removed, because a dimension is known by its slot and the
    // later ones would shift.
    if (parent->GetNodeType() == TB_TABLE) {
        parent->ReplaceChild(static_cast<std::uint32_t>(index), nullptr);
        return true;
    }
    TBTR_CHECK(IsOperatorNode(parent));
    // Dropping the returned pointer destroys node, so a caller must read what it needs from it
    // beforehand.
    parent->RemoveChild(static_cast<std::uint32_t>(index));
    if (parent->GetChildCount() != 1) return true;

    // An operator with a single operand is no operator: the operand takes its place.
    std::unique_ptr<TbTrParseNode> operand = parent->RemoveChild(0);
    TbTrParseNode* grand = parent->GetParent();
    TBTR_CHECK(grand != nullptr && operand != nullptr);
    std::uint32_t at = static_cast<std::uint32_t>(grand->FindChild(parent));
    // An operand of the grandparent's own type is merged into it, keeping stacks and nests flat.
    // In A + (B + C) > K, removing K leaves B + C alone under the nest, and the outer stack
    // becomes A + B + C.
    if (IsOperatorNode(grand) && grand->GetNodeType() == operand->GetNodeType()) {
        std::unique_ptr<TbTrParseNode> gone = grand->RemoveChild(at);
        std::uint32_t count = operand->GetChildCount();
        // The slots are made first and then filled in place, so the operands keep their order.
        // Taking each one by ReplaceChild leaves a null behind and does not shift the indexes
        // still to be read.
        grand->InsertNullChildren(at, count);
        for (std::uint32_t j = 0; j < count; ++j)
            grand->ReplaceChild(at + j, operand->ReplaceChild(j, nullptr));
    } else {
        std::unique_ptr<TbTrParseNode> gone = grand->ReplaceChild(at, std::move(operand));
    }
    return true;
}

// Returns 0 when the keyword is absent, 1 to 3 for the one dimension holding it, and 4 when it
// occurs in several.
int RemoveKeywordFromDimensions(TbTrParseNode* table, int keyword, int* secondLine,
                                int* secondColumn) {
    if (table == nullptr || table->GetNodeType() != TB_TABLE) return 0;
    int result = 0;
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d) {
        // The search restarts from the dimension's root each time, since a removal can replace the
        // root and destroys the node found.
        while (TbTrParseNode* found = FindNodeOfType(table->GetChild(d), keyword)) {
            int dimension = static_cast<int>(d) + 1;
            if (result == 0) {
                result = dimension;
            } else if (result != dimension && result != 4) {
                // The location is that of the first occurrence in a second dimension. It is taken
                // once, and before the node is removed.
                result = 4;
                int line = 0, column = 0;
                GetNodeLocation(found, line, column);
                if (secondLine != nullptr) *secondLine = line;
                if (secondColumn != nullptr) *secondColumn = column;
            }
            if (found == table->GetChild(d))
                table->ReplaceChild(d, nullptr);
            else
                RemoveNode(found);
        }
    }
    return result;
}

// The first dimension with a leaf that is a scale variable, is named as a statistics argument, or
// has a total so named wins. Failing that it is the second dimension if present, then the first
// one that is, and 0 for an empty table.
int ChooseStatisticsDimension(TbTrParseNode* table, const TotalsTable& totals) {
    const std::vector<StatItem> items = StatisticItems(table);
    for (std::uint32_t d = 0; d < 3; ++d) {
        for (TbTrParseNode* leaf : Leaves(table->GetChild(d))) {
            if (leaf->GetNodeType() != SP_VARNAME) continue;
            const std::string& name = UpperName(leaf);
            if (LookupVariableType(table, name) == TB_OBSERVATION) return static_cast<int>(d) + 1;
            if (NamesArgument(items, name)) return static_cast<int>(d) + 1;
            auto total = totals.find(name);
            if (total != totals.end() && total->second != nullptr &&
                NamesArgument(items, UpperName(total->second)))
                return static_cast<int>(d) + 1;
        }
    }
    if (table->GetChild(1) != nullptr) return 2;
    for (std::uint32_t d = 0; d < 3; ++d)
        if (table->GetChild(d) != nullptr) return static_cast<int>(d) + 1;
    return 0;
}

namespace {

// Terms under expansion are kept as joins of shared parts, so that nesting costs one join
// per combination and the variables are copied out only once, into the result.
class TermParts {
  public:
    // The term of no variables: joining it to another term yields that term unchanged.
    static constexpr int kEmpty = -1;

    int Variable(const TbTrParseNode* variable) { return Add({variable, kEmpty, kEmpty}); }
    int Join(int head, int tail) {
        if (head == kEmpty) return tail;
        if (tail == kEmpty) return head;
        return Add({nullptr, head, tail});
    }
    // The variables of term, outermost first.
    std::vector<const TbTrParseNode*> Variables(int term) const {
        std::vector<const TbTrParseNode*> variables;
        std::vector<int> pending{term};
        while (!pending.empty()) {
            const Part& part = m_parts[static_cast<std::size_t>(pending.back())];
            pending.pop_back();
            if (part.variable != nullptr) {
                variables.push_back(part.variable);
            } else {
                // The tail goes in first so that the head comes off first, which yields the
                // variables from the outermost in.
                pending.push_back(part.tail);
                pending.push_back(part.head);
            }
        }
        return variables;
    }

  private:
    // Either a single variable, or a null variable and the indexes of two parts added earlier.
    struct Part {
        const TbTrParseNode* variable;
        int head, tail;
    };
    int Add(const Part& part) {
        m_parts.push_back(part);
        return static_cast<int>(m_parts.size()) - 1;
    }
    std::vector<Part> m_parts;
};

// The terms of a subtree after nesting has been distributed over stacking: a stack lists the
// terms of its operands in order; a nest combines its operands' terms with the outermost
// operand varying slowest. Walked with an explicit stack, since an expression may be nested
// as deeply as the parser allows.
std::vector<int> ExpandTerms(const TbTrParseNode* root, TermParts& parts) {
    struct Pending {
        const TbTrParseNode* node;
        std::uint32_t next;
        std::vector<int> terms;
    };
    // A nest starts with one empty term, so combining it with its first operand gives that
    // operand's terms; starting with none would make every product empty. A stack starts with none
    // and collects them.
    auto start = [&parts](const TbTrParseNode* node) {
        Pending pending{node, 0, {}};
        if (node->GetNodeType() == SP_GREATERTHAN)
            pending.terms.push_back(TermParts::kEmpty);
        else if (!IsOperatorNode(node))
            pending.terms.push_back(parts.Variable(node));
        return pending;
    };
    std::vector<Pending> stack;
    stack.push_back(start(root));
    for (;;) {
        Pending& top = stack.back();
        if (IsOperatorNode(top.node) && top.next < top.node->GetChildCount()) {
            // The child is read and next advanced before the push, which may move the stack's
            // storage and leave top dangling.
            const TbTrParseNode* child = top.node->GetChild(top.next++);
            stack.push_back(start(child));
            continue;
        }
        std::vector<int> done = std::move(top.terms);
        stack.pop_back();
        if (stack.empty()) return done;
        Pending& parent = stack.back();
        if (parent.node->GetNodeType() == SP_PLUS) {
            parent.terms.insert(parent.terms.end(), done.begin(), done.end());
        } else {
            std::vector<int> combined;
            combined.reserve(parent.terms.size() * done.size());
            // For (A + B) > (C + D) this yields A > C, A > D, B > C, B > D.
            for (int head : parent.terms)
                for (int tail : done) combined.push_back(parts.Join(head, tail));
            parent.terms = std::move(combined);
        }
    }
}

// Clones the variables, so the source tree stays intact; a single variable gets no nest around it.
std::unique_ptr<TbTrParseNode> BuildTerm(const std::vector<const TbTrParseNode*>& term) {
    if (term.size() == 1) return term[0]->Clone();
    auto nest = std::make_unique<TbTrParseNode>(SP_GREATERTHAN, nullptr);
    for (const TbTrParseNode* variable : term) nest->AppendChild(variable->Clone());
    return nest;
}

}  // namespace

std::unique_ptr<TbTrParseNode> ExpandDimension(const TbTrParseNode* dimension) {
    if (dimension == nullptr) return nullptr;
    TermParts parts;
    std::vector<int> terms = ExpandTerms(dimension, parts);
    if (terms.size() == 1) return BuildTerm(parts.Variables(terms[0]));
    auto stack = std::make_unique<TbTrParseNode>(SP_PLUS, nullptr);
    for (int term : terms) stack->AppendChild(BuildTerm(parts.Variables(term)));
    return stack;
}

// Adds one for each term to the variables in all terms, so (A + B) > C counts 2 + 4 = 6.
std::uint64_t ExpandedNodeCount(const TbTrParseNode* dimension) {
    if (dimension == nullptr) return 0;
    // Counts stop growing at kCap, far above any limit, so no product can overflow.
    static constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
    auto add = [](std::uint64_t a, std::uint64_t b) { return std::min(kCap, a + b); };
    auto multiply = [](std::uint64_t a, std::uint64_t b) {
        return a != 0 && b > kCap / a ? kCap : std::min(kCap, a * b);
    };
    // Per subtree: its terms and the variables in all of them, as ExpandTerms combines them.
    struct Pending {
        const TbTrParseNode* node;
        std::uint32_t next;
        std::uint64_t terms, variables;
    };
    auto start = [](const TbTrParseNode* node) {
        if (node->GetNodeType() == SP_GREATERTHAN) return Pending{node, 0, 1, 0};
        if (!IsOperatorNode(node)) return Pending{node, 0, 1, 1};
        return Pending{node, 0, 0, 0};
    };
    std::vector<Pending> stack{start(dimension)};
    for (;;) {
        Pending& top = stack.back();
        if (IsOperatorNode(top.node) && top.next < top.node->GetChildCount()) {
            const TbTrParseNode* child = top.node->GetChild(top.next++);
            stack.push_back(start(child));
            continue;
        }
        const Pending done = top;
        stack.pop_back();
        if (stack.empty()) return add(done.terms, done.variables);
        Pending& parent = stack.back();
        if (parent.node->GetNodeType() == SP_PLUS) {
            parent.terms = add(parent.terms, done.terms);
            parent.variables = add(parent.variables, done.variables);
        } else {
            // Each variable so far is repeated for every new term, and each new one for every term
            // so far. This needs the old parent.terms, so it must precede the update below.
            parent.variables = add(multiply(parent.variables, done.terms),
                                   multiply(done.variables, parent.terms));
            parent.terms = multiply(parent.terms, done.terms);
        }
    }
}

// Accepts a variable, a nest of variables, or a stack of these; an operator inside a nest, or a
// stack directly within a stack, fails. dimension must not be null.
bool IsExpanded(const TbTrParseNode* dimension) {
    auto isNestOfVariables = [](const TbTrParseNode* node) {
        if (node->GetNodeType() != SP_GREATERTHAN) return !IsOperatorNode(node);
        for (std::uint32_t i = 0; i < node->GetChildCount(); ++i)
            if (IsOperatorNode(node->GetChild(i))) return false;
        return true;
    };
    if (dimension->GetNodeType() != SP_PLUS) return isNestOfVariables(dimension);
    for (std::uint32_t i = 0; i < dimension->GetChildCount(); ++i)
        if (!isNestOfVariables(dimension->GetChild(i))) return false;
    return true;
}

// Walks from the innermost variable outwards. A scale variable wins at once; otherwise the
// innermost response set is taken, and only without one the innermost remaining variable. In A > S
// > B with S a response set, S is chosen although B lies deeper.
TbTrParseNode* FindMagnetVariable(TbTrParseNode* term, const TbTrParseNode* table) {
    if (term->GetNodeType() == SP_VARNAME) return term;
    TBTR_CHECK(term->GetNodeType() == SP_GREATERTHAN);
    TbTrParseNode* set = nullptr;
    TbTrParseNode* categorical = nullptr;
    for (std::uint32_t i = term->GetChildCount(); i-- > 0;) {
        TbTrParseNode* variable = term->GetChild(i);
        TBTR_CHECK(variable != nullptr && variable->GetNodeType() == SP_VARNAME);
        int type = LookupVariableType(table, UpperName(variable));
        TBTR_CHECK(!IsTotalType(type));
        if (type == TB_OBSERVATION) return variable;
        if (IsResponseSetType(type)) {
            if (set == nullptr) set = variable;
        } else if (categorical == nullptr) {
            categorical = variable;
        }
    }
    return set != nullptr ? set : categorical;
}
