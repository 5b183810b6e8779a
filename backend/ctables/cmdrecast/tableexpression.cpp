// Table expression normalisation: keyword removal, choice of the statistics dimension,
// expansion into a sum of nests, and the magnet variable of each term.
#include "tableexpression.h"

#include <vector>

#include "generatorerror.h"
#include "generatorlookup.h"
#include "internalcheck.h"
#include "summarystatistics.h"

bool RemoveNode(TbTrParseNode* node) {
    TbTrParseNode* parent = node->GetParent();
    if (parent == nullptr) return false;
    int index = parent->FindChild(node);
    TBTR_CHECK(index >= 0);
    if (parent->GetNodeType() == TB_TABLE) {
        parent->ReplaceChild(static_cast<std::uint32_t>(index), nullptr);
        return true;
    }
    TBTR_CHECK(IsOperatorNode(parent));
    parent->RemoveChild(static_cast<std::uint32_t>(index));
    if (parent->GetChildCount() != 1) return true;

    // An operator with a single operand is no operator: the operand takes its place.
    std::unique_ptr<TbTrParseNode> operand = parent->RemoveChild(0);
    TbTrParseNode* grand = parent->GetParent();
    TBTR_CHECK(grand != nullptr && operand != nullptr);
    std::uint32_t at = static_cast<std::uint32_t>(grand->FindChild(parent));
    if (IsOperatorNode(grand) && grand->GetNodeType() == operand->GetNodeType()) {
        std::unique_ptr<TbTrParseNode> gone = grand->RemoveChild(at);
        std::uint32_t count = operand->GetChildCount();
        grand->InsertNullChildren(at, count);
        for (std::uint32_t j = 0; j < count; ++j)
            grand->ReplaceChild(at + j, operand->ReplaceChild(j, nullptr));
    } else {
        std::unique_ptr<TbTrParseNode> gone = grand->ReplaceChild(at, std::move(operand));
    }
    return true;
}

int RemoveKeywordFromDimensions(TbTrParseNode* table, int keyword, int* secondLine,
                                int* secondColumn) {
    if (table == nullptr || table->GetNodeType() != TB_TABLE) return 0;
    int result = 0;
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d) {
        while (TbTrParseNode* found = FindNodeOfType(table->GetChild(d), keyword)) {
            int dimension = static_cast<int>(d) + 1;
            if (result == 0) {
                result = dimension;
            } else if (result != dimension && result != 4) {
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

using Term = std::vector<const TbTrParseNode*>;

// The terms of a subtree after nesting has been distributed over stacking: a stack lists the
// terms of its operands in order; a nest combines its operands' terms with the outermost
// operand varying slowest.
std::vector<Term> ExpandTerms(const TbTrParseNode* node) {
    if (node->GetNodeType() == SP_PLUS) {
        std::vector<Term> terms;
        for (std::uint32_t i = 0; i < node->GetChildCount(); ++i) {
            std::vector<Term> part = ExpandTerms(node->GetChild(i));
            for (Term& t : part) terms.push_back(std::move(t));
        }
        return terms;
    }
    if (node->GetNodeType() == SP_GREATERTHAN) {
        std::vector<Term> terms(1);
        for (std::uint32_t i = 0; i < node->GetChildCount(); ++i) {
            std::vector<Term> part = ExpandTerms(node->GetChild(i));
            std::vector<Term> combined;
            combined.reserve(terms.size() * part.size());
            for (const Term& head : terms) {
                for (const Term& tail : part) {
                    combined.push_back(head);
                    combined.back().insert(combined.back().end(), tail.begin(), tail.end());
                }
            }
            terms = std::move(combined);
        }
        return terms;
    }
    return {Term{node}};
}

std::unique_ptr<TbTrParseNode> BuildTerm(const Term& term) {
    if (term.size() == 1) return term[0]->Clone();
    auto nest = std::make_unique<TbTrParseNode>(SP_GREATERTHAN, nullptr);
    for (const TbTrParseNode* variable : term) nest->AppendChild(variable->Clone());
    return nest;
}

}  // namespace

std::unique_ptr<TbTrParseNode> ExpandDimension(const TbTrParseNode* dimension) {
    if (dimension == nullptr) return nullptr;
    std::vector<Term> terms = ExpandTerms(dimension);
    if (terms.size() == 1) return BuildTerm(terms[0]);
    auto stack = std::make_unique<TbTrParseNode>(SP_PLUS, nullptr);
    for (const Term& term : terms) stack->AppendChild(BuildTerm(term));
    return stack;
}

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
