// Totals: each FTOTAL or PTOTAL reference must stack after (before) something; the variable it
// reaches there carries a marker in its second slot and a key in the totals table, or, for a
// scale variable, a marker alone that asks for its number of cases.
#include "totalcategories.h"

#include "generatorerror.h"
#include "generatorlookup.h"
#include "generatornote.h"
#include "internalcheck.h"
#include "messages.h"
#include "summarystatistics.h"
#include "tableexpression.h"

namespace {

bool IsFollowing(const TbTrParseNode* declaration) {
    return declaration->GetParent()->GetNodeType() == TB_FTOTAL;
}

bool Fail(TablesErrorKind kind, const TbTrParseNode* named) {
    RecordGenerationError(kind, TB_TABLE, *named->GetToken(), NameAsWritten(named));
    return false;
}

// The first total reference of the dimension in preorder, with its declaration.
TbTrParseNode* FindTotalReference(TbTrParseNode* table, TbTrParseNode* dimension,
                                  const TbTrParseNode** declaration) {
    for (TbTrParseNode* leaf : Leaves(dimension)) {
        if (leaf->GetNodeType() != SP_VARNAME) continue;
        if (IsTotalType(LookupVariableType(table, UpperName(leaf), declaration))) return leaf;
    }
    return nullptr;
}

bool AssociateVariable(TbTrParseNode* variable, TotalsTable& totals, const TbTrParseNode* reference,
                       const TbTrParseNode* declaration, const TbTrParseNode* table) {
    int type = LookupVariableType(table, UpperName(variable));
    if (type != 0 && !IsResponseSetType(type))
        return Fail(TablesErrorKind::kWrongTotalAssociation, variable);

    // A variable totalled both ways keeps its following total.
    bool following = IsFollowing(declaration);
    const TbTrParseNode* marker = variable->GetChild(1);
    if (following || marker == nullptr || marker->GetNodeType() != TBI_FTOTALVAR) {
        std::unique_ptr<TbTrParseNode> copy = reference->Clone();
        copy->SetNodeType(following ? TBI_FTOTALVAR : TBI_PTOTALVAR);
        variable->ReplaceChild(1, std::move(copy));
    }
    std::string key = UpperName(variable);
    if (IsResponseSetType(type)) key = MakeSetName(key);
    auto entry = totals.find(key);
    const TbTrParseNode* earlier = entry != totals.end() ? entry->second : nullptr;
    // A variable has one total category in CTABLES: a second total of it is folded in.
    const bool keepEarlier = !following && earlier != nullptr && IsFollowing(earlier);
    if (earlier != nullptr && earlier != declaration) {
        const TbTrParseNode* kept = keepEarlier ? earlier : declaration;
        const TbTrParseNode* dropped = keepEarlier ? declaration : earlier;
        RecordGenerationNote(
            reference,
            FillPlaceholders(msg::kTotalsMerged,
                             {NameAsWritten(dropped), NameAsWritten(kept), NameAsWritten(variable),
                              IsFollowing(kept) ? "after" : "before", NameAsWritten(dropped)}));
    }
    if (keepEarlier) return true;
    totals[key] = declaration;
    return true;
}

const TbTrParseNode* FirstVariable(const TbTrParseNode* node) {
    while (IsOperatorNode(node)) node = node->GetChild(0);
    return node;
}

// A total standing beside a nest totals the nest's outer variable (for a scale one, the next
// variable in): the categories nested under that variable are then repeated under its total,
// where the original showed one total.
void NoteNestTotal(const TbTrParseNode* nest, bool scaleOuter, const TbTrParseNode* reference) {
    std::uint32_t outerAt = scaleOuter ? 1 : 0;
    const TbTrParseNode* outer = nest->GetChild(outerAt);
    const TbTrParseNode* inner = nullptr;
    if (outerAt + 1 < nest->GetChildCount())
        inner = nest->GetChild(outerAt + 1);
    else if (outer->GetNodeType() == SP_GREATERTHAN)
        inner = outer->GetChild(1);
    if (inner == nullptr || outer->GetNodeType() == SP_PLUS) return;
    outer = FirstVariable(outer);
    inner = FirstVariable(inner);
    RecordGenerationNote(reference, FillPlaceholders(msg::kNestTotalOnOuter,
                                                     {NameAsWritten(reference),
                                                      NameAsWritten(outer), NameAsWritten(inner),
                                                      NameAsWritten(outer), NameAsWritten(inner)}));
}

bool UnderNest(const TbTrParseNode* node) {
    for (const TbTrParseNode* up = node->GetParent(); up != nullptr; up = up->GetParent())
        if (up->GetNodeType() == SP_GREATERTHAN) return true;
    return false;
}

// Whether every statistic the command asks for the total is a plain count: weighted COUNT or
// VALIDN, which a column of cases states; none asked counts as well.
bool AsksOnlyCounts(const TbTrParseNode* table, const TbTrParseNode* declaration) {
    const std::string& total = UpperName(declaration);
    for (const StatItem& item : StatisticItems(table)) {
        const TbTrParseNode* variable =
            item.argument != nullptr ? item.argument->GetChild(0) : nullptr;
        if (variable == nullptr || UpperName(variable) != total) continue;
        const TbTrParseNode* function = item.function->GetChild(1);
        FunctionInfo info = LookupFunction(UpperName(function), false, table);
        bool count = (info.name == "COUNT" || info.name == "VALIDN") && !info.isPercent;
        if (!count || item.function->GetChild(0) != nullptr || function->GetChild(0) != nullptr)
            return false;
    }
    return true;
}

// A total stacked beside a scale variable, with no nest around either, is the number of cases
// of each row group: the scale variable gets a marker asking for that count as one more
// statistic. False when the total cannot be read so.
bool MarkCaseCount(TbTrParseNode* variable, const TbTrParseNode* reference,
                   const TbTrParseNode* declaration, const TbTrParseNode* table) {
    if (UnderNest(reference) || variable->GetChild(1) != nullptr ||
        !AsksOnlyCounts(table, declaration))
        return false;
    std::unique_ptr<TbTrParseNode> copy = reference->Clone();
    copy->SetNodeType(IsFollowing(declaration) ? TBI_FTOTALVAR : TBI_PTOTALVAR);
    variable->ReplaceChild(1, std::move(copy));
    RecordGenerationNote(reference,
                         FillPlaceholders(msg::kTotalAsCaseCount,
                                          {NameAsWritten(reference), NameAsWritten(variable)}));
    return true;
}

}  // namespace

bool AssociateTotal(TbTrParseNode* start, TotalsTable& totals, const TbTrParseNode* reference,
                    const TbTrParseNode* declaration, const TbTrParseNode* table) {
    switch (start->GetNodeType()) {
        case SP_GREATERTHAN:
            return AssociateTotal(start->GetChild(0), totals, reference, declaration, table);
        case SP_PLUS:
            for (std::uint32_t i = 0; i < start->GetChildCount(); ++i)
                if (!AssociateTotal(start->GetChild(i), totals, reference, declaration, table))
                    return false;
            return true;
        default:
            TBTR_CHECK(start->GetNodeType() == SP_VARNAME);
            return AssociateVariable(start, totals, reference, declaration, table);
    }
}

bool ProcessDimensionTotals(TbTrParseNode* table, unsigned d, TotalsTable& totals) {
    const TbTrParseNode* globals = CommandRoot(table)->GetChild(0);
    bool declared = false;
    for (std::uint32_t i = 0; i < globals->GetChildCount() && !declared; ++i)
        declared =
            globals->GetChild(i) != nullptr && IsTotalType(globals->GetChild(i)->GetNodeType());
    if (!declared) return true;
    for (;;) {
        const TbTrParseNode* declaration = nullptr;
        TbTrParseNode* reference = FindTotalReference(table, table->GetChild(d), &declaration);
        if (reference == nullptr) return true;
        TbTrParseNode* parent = reference->GetParent();
        if (parent->GetNodeType() == TB_TABLE) {
            static const char* const kDimensionNames[] = {"row", "column", "layer"};
            RecordGenerationNote(reference,
                                 FillPlaceholders(msg::kTotalAloneInDimension,
                                                  {NameAsWritten(reference), kDimensionNames[d]}));
            RemoveNode(reference);
            continue;
        }
        if (parent->GetNodeType() != SP_PLUS)
            return Fail(TablesErrorKind::kTotalStacksWithNothing, reference);

        bool following = IsFollowing(declaration);
        std::uint32_t at = static_cast<std::uint32_t>(parent->FindChild(reference));
        if (following && at == 0) return Fail(TablesErrorKind::kTotalFollowsNothing, reference);
        if (!following && at + 1 == parent->GetChildCount())
            return Fail(TablesErrorKind::kTotalPrecedesNothing, reference);

        // A following total reaches the last variable of the stack before it, a preceding one
        // the first variable of the stack after it; a nest is entered at its outermost variable.
        TbTrParseNode* variable = parent->GetChild(following ? at - 1 : at + 1);
        TbTrParseNode* nest = nullptr;
        while (IsOperatorNode(variable)) {
            if (variable->GetNodeType() == SP_GREATERTHAN) nest = variable;
            bool last = variable->GetNodeType() == SP_PLUS && following;
            variable = variable->GetChild(last ? variable->GetChildCount() - 1 : 0);
        }
        int type = LookupVariableType(table, UpperName(variable));
        if (type == TB_OBSERVATION) {
            if (nest == nullptr) {
                if (!MarkCaseCount(variable, reference, declaration, table))
                    return Fail(TablesErrorKind::kTotalStacksWithScale, reference);
            } else if (!AssociateTotal(nest->GetChild(1), totals, reference, declaration, table)) {
                return false;
            } else {
                NoteNestTotal(nest, true, reference);
            }
        } else if (IsTotalType(type)) {
            RecordGenerationNote(
                reference, FillPlaceholders(msg::kTotalBesideTotal,
                                            {NameAsWritten(reference), NameAsWritten(variable)}));
        } else {
            if (!AssociateTotal(variable, totals, reference, declaration, table)) return false;
            if (nest != nullptr) NoteNestTotal(nest, false, reference);
        }
        RemoveNode(reference);
    }
}

bool CheckCaseCounts(TbTrParseNode* table, int summaryDim) {
    for (std::uint32_t d = 0; d < table->GetChildCount(); ++d) {
        if (static_cast<int>(d) + 1 == summaryDim) continue;
        for (const TbTrParseNode* leaf : Leaves(table->GetChild(d))) {
            const TbTrParseNode* marker =
                leaf->GetNodeType() == SP_VARNAME ? leaf->GetChild(1) : nullptr;
            if (marker != nullptr && LookupVariableType(table, UpperName(leaf)) == TB_OBSERVATION)
                return Fail(TablesErrorKind::kTotalStacksWithScale, marker);
        }
    }
    return true;
}

bool EmitTotalCategories(TotalsTable& totals, OutputSequence& out) {
    out.Clear();
    for (auto entry = totals.begin(); entry != totals.end(); ++entry) {
        const TbTrParseNode* declaration = entry->second;
        if (declaration == nullptr) continue;
        if (!out.IsEmpty()) out.AppendBreak();
        out.Append("/CATEGORIES VAR=");
        out.Append(CategoriesVariable(entry->first));
        for (auto later = std::next(entry); later != totals.end(); ++later) {
            if (later->second != declaration) continue;
            out.Append(CategoriesVariable(later->first), true);
            later->second = nullptr;
        }
        out.Append(" TOTAL=YES");
        out.Append(IsFollowing(declaration) ? " POSITION=AFTER" : " POSITION=BEFORE");
        out.Append(" LABEL=");
        const TbTrParseNode* label = declaration->GetChild(0);
        out.Append(label != nullptr ? NameAsWritten(label) : "\"" + UpperName(declaration) + "\"");
        entry->second = nullptr;
    }
    return true;
}
